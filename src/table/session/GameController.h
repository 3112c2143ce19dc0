#pragma once

#include <string>

#include "common/table/BuyInData.h"
#include "common/table/MiniGameData.h"
#include "common/table/TableJoinData.h"
#include "platform/engine/Component.h"
#include "table/TableScene.h"
#include "table/session/TableNavigator.h"

namespace velmora {

struct MatchDataSendEventArgs;

/// The hub of the Game scene: it takes the current table's messages from their queue, and sends the player's requests.
class GameController : public Component {
 public:
  GameController(Component& owner, const TableScene& scene) : Component(owner), scene_(scene) {}

  // Requests to the table (GameControllerSenders.cpp). The answers come as messages.
  void SendSitOnSeat(const SitOnSeatModel& request);
  void SendStandUp();
  void SendSeeCards();
  void SendUpdateBuyInAmount(const BuyInModel& request);
  void SendDealerTipMessage();
  void SendGift(const GiftSendData& gift);
  void SendChatMessage(const ChatMessageData& message);
  void SendTurnData(const TpTurnPlayedModel& turn);
  void SendTurnData(const PPTurnPlayedModel& turn);
  void SendPokerTurnData(const PokerTurnPlayedModel& turn);
  void SendPlayerAutoActionsUpdate(const PlayerAutoActions& actions);
  void SendSideShowRequest(const SideShowRequestData& request);
  void SendSideShowResponse(const SideShowResponseData& response);
  void SendGameModeSelectedData(const SelecetedGameMode& choice);
  void SendHighLowRequestData(const HighLowRequest& request);
  void SendSlotRequestData(const SlotRequestModel& request);
  void SendSlotJackPotRequestData();

  void LeaveThisMatch(const std::string& matchId, bool backToLobby) { navigator_.LeaveThisMatch(matchId, backToLobby); }
  /// Leaves this table for the one a friend has invited the player to.
  void AcceptedJoinMatch(const std::string& matchId) { navigator_.AcceptedJoinMatch(matchId); }
  void SwitchTable() { navigator_.SwitchTable(); }

  GameModel gameModel;
  TableInfoModel currentTableInfoModel;

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool pauseStatus) override;

  void Send(const char* sender, int opcode, const std::string& body = {}) const;
  void OnMatchDataSendSuccess(const MatchDataSendEventArgs& sent);
  void OnMatchDataSendFailure(const MatchDataSendEventArgs& sent);
  void HandleNotification(int code, const std::string& content);

  const TableScene& scene_;
  TableNavigator navigator_{*this, scene_};
};

}  // namespace velmora
