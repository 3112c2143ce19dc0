#pragma once

#include <string>

#include "battle/BattleScene.h"
#include "common/battle/TableJoinData.h"
#include "common/table/GiftData.h"
#include "core/session/GameMatchHandler.h"
#include "platform/engine/Component.h"

namespace velmora::Battle {

/// The battle's link to its match: takes the messages off the queue, sends the player's, leaves, and rejoins after the
/// background.
class BattleGameController : public Component {
 public:
  BattleGameController(Component& owner, const BattleScene& scene) : Component(owner), scene_(scene) {}

  void SendTurnData(const BattleSendTurnData& turn) const;
  void SendTurnCardsUpdatedData(const BattleTurnCardsUpdateData& arrangement) const;
  void SendDealerTipMessage() const;
  void SendGift(const GiftSendData& gift) const;
  void SendChatMessage(const ChatMessageData& message) const;

  /// The battle ends when the server has confirmed it.
  void LeaveThisMatch(bool backToLobby) const;

  static void LoadBattleScene();

  /// Its `match_id` is where messages go.
  GameModel gameModel;
  std::string tableDescription;

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool pauseStatus) override;

  static Task<> FinishSceneChange();
  void Send(const char* sender, int opcode, const std::string& body) const;
  void OnMatchDataSendSuccess(const MatchDataSendEventArgs& sent);
  void OnMatchDataSendFailure(const MatchDataSendEventArgs& sent);
  Task<> Rejoin(std::string matchId);
  void OnMatchRejoinJoinFailure(const Error& error);

  const BattleScene& scene_;
};

}  // namespace velmora::Battle
