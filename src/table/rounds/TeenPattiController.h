#pragma once

#include <optional>

#include "table/rounds/RoundController.h"

namespace velmora {

class PlayerActionView;

/// The course of a round at the three-card tables: Teen Patti, its variations and Poker Patti.
class TeenPattiController : public RoundController {
 public:
  using RoundController::RoundController;

  /// The bar of the table's game.
  PlayerActionView& GetPlayerActionView() const;
  void SetVariationViewStatus(bool isShown);

  void HandleTableJoinData(const TableJoinData& tableJoinData);
  void HandleSitOnSeatCallback(const MySeatStateCallbackData& callback);
  void HandleStandUpCallback(const MySeatStateCallbackData& callback);
  void HandleBuyInUpdateCallback(const BuyInUpdatedCallback& callback);

  /// These two wait until the last round has been paid out.
  void HandleGameWaitingData(const GameWaitingData& gameWaitingData);
  void HandleGameReadyData(const GameReadyData& gameReadyData) { EnterPause(gameReadyData.player_data_list); }
  void HandleGameModeSelectionData(const TGameModeSelectionData& selection);
  void HandleGamePlayData(const TGamePlayData& gamePlayData);
  void HandleGameOverData(const TGameOverData& gameOverData);

  void HandleCardData(const SeeCardCallbackDataTP& callback);
  void HandleCardDataPP(const SeeCardCallbackDataPP& callback);
  void SetCardsStatus(const PlayerData& playerData);
  void HandleJokerUpdateData(const std::optional<JokerCardData>& jokers);

  void HandleSideShowRequestData(const SideShowRequestedData& request);
  void HandleSideShowResultData(const SideShowResultData& result);

 private:
  ActionBar& Bar() const override;
  bool IsVariationTable() const;
  void EnterPause(const PlayerDataMap& players);
  Task<> ResetSeatsAfterGameOver(PlayerDataMap players);
  /// For a round that begins before the last has been paid out.
  void CatchUp();
  void ResetSeats();
  Task<> ProcessGameOver(TGameOverData gameOverData);
  template <class TurnInfo>
  void ShowMyCards(const SeeCardCallbackData<TurnInfo>& callback);
  void LogCardsSeen(const PlayerData& playerData);

  /// The seats are due to be cleared for the next round.
  Routine seatReset_;
};

}  // namespace velmora
