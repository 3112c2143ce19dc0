#pragma once

#include <QObject>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleScene.h"
#include "battle/hand/BattleMyPlayerSeatView.h"
#include "battle/seats/BattleSeatsParentView.h"
#include "common/battle/TableJoinData.h"

namespace velmora::Battle {

/// Holds the battle's players, and shows at the seats and on the local player's panel what the server says of them.
/// A step that concerns a player or a seat that is not known is skipped.
class BattleSeatController : public Component {
  Q_OBJECT
  EXPOSE(battleSeatsParentView)
  EXPOSE(battleMyPlayerSeatView)

 public:
  BattleSeatController(Component& owner, const BattleScene& scene)
      : Component(owner), battleSeatsParentView(*this, scene), battleMyPlayerSeatView(*this, scene), scene_(scene) {}

  // Who sits where: BattleSeatController.cpp.
  /// Before a snapshot: makes the seats, or clears away what the round had left on them.
  void SetSeats();
  void SyncSeatsWithServer(const TableJoinData& snapshot);
  void HandlePlayerJoinData(const PlayerPresenceData& presence);
  void HandlePlayerLeftData(const PlayerPresenceData& presence);
  void HandleGameWaitingData(const GameWaitingData& waiting) { Reseat(waiting.player_data, waiting.seat_models); }
  void HandleGameReadyData(const GameReadyData& ready) { Reseat(ready.player_data, ready.seat_models); }
  void SetDealer(const std::string& playerId);

  static const std::string& GetMyPlayerId();
  int GetMyPlayerSeatNo() const { return GetSeatNo(GetMyPlayerId()); }
  PlayerState GetMyPlayerState() const;
  bool IsPlayerSitting() const { return GetMyPlayerState() != PlayerState::STANDING; }
  int GetSeatNo(const std::string& playerId) const;
  /// These four give null where there is none.
  const PlayerData* GetPlayerData(const std::string& playerId) const;
  const PlayerData* GetPlayerData(int seatNo) const;
  BattleSeatView* GetSeatView(const std::string& playerId) const { return GetSeatView(GetSeatNo(playerId)); }
  BattleSeatView* GetSeatView(int seatNo) const { return battleSeatsParentView.seats.At(seatNo); }
  BattleMyPlayerSeatView& GetPlayerSeatView() { return battleMyPlayerSeatView; }

  // The deal and the turns: BattleSeatControllerTurns.cpp.
  void HandlePlayData(const TGamePlayData& deal);
  void HandleMyTurn(const BattleTurnData& turn);
  void HandleTurn(const BattleTurnData& turn);
  void HandleCardsUpdatedData(const BattleCardsUpdatedData& update);
  void UpdateMyCards(const std::vector<int32_t>& cards) { battleMyPlayerSeatView.PopulateCards(cards); }

  // The end of a round and of the battle: BattleSeatControllerPots.cpp.
  void HandleRoundOverData(const TRoundOverData& result) { Run(EndRound(result)); }
  void HandleGameOverData(const TGameOverData& result) { Run(EndGame(result)); }
  /// The short form, for a player who comes back between two rounds: the winners' names, but no crowns or chips.
  void HandleRoundOverRejoin(const TRoundOverData& result) { Run(ReplayRoundEnd(result)); }

  BattleSeatsParentView battleSeatsParentView;
  BattleMyPlayerSeatView battleMyPlayerSeatView;

 private:
  void UpdatePlayerData(const std::optional<PlayerDataMap>& playerData,
                        const char* writer = "BattleSeatController/AddUpdatePlayerData");
  void UpdateSeatViews(const SeatModelMap& seatModels);
  void UpdateEmptySeatViews();
  void Reseat(const std::optional<PlayerDataMap>& playerData, const SeatModelMap& seatModels);
  void RestoreMyCards(const SyncTeenPattiBattleGameData& round);
  BattleSeatView* SeatOfKey(const std::string& key) const;
  void Tell(const char* phrase, const std::optional<PlayerDataMap>& players);

  Task<> DealCards();
  void SetSeatsToPlayState();
  void UpdateLastTurnActivity(const BattleTurnData& turn);

  Task<> EndRound(TRoundOverData result);
  Task<> EndGame(TGameOverData result);
  Task<> ReplayRoundEnd(TRoundOverData result);
  Task<> PotDistribution(std::vector<PotWinnerData> potWinnerData, PotMap pots, bool isGameOver);
  void CrownWinners(const PotWinnerData& pot);
  void NameWinners(const PotWinnerData& pot);
  void ResetRound(const TRoundOverData& result);

  const BattleScene& scene_;
  /// Records are replaced whole. Only a player who leaves is removed.
  PlayerDataMap playersDataList_;
};

}  // namespace velmora::Battle
