/*
 * Declares the poker side of a round: the server's messages come in through the Handle and Sync
 * methods, the player's own moves go out through SendTurnData and SendAutoPlayData, and the rest
 * supports the shared flows of RoundController.
 */
#pragma once

#include <optional>

#include "table/rounds/RoundController.h"

namespace velmora {

class PokerPlayerActionView;
// A scoped enum declared without a base has int beneath it, so it can be passed by value here
// before its values are known. The definition must keep that type.
enum class BlindToken;

/// The course of a round at a Poker table: blinds, hole cards, the board and the showdown.
class PokerController : public RoundController {
 public:
  using RoundController::RoundController;

  PokerPlayerActionView& GetPlayerActionView() const;

  void HandleTableJoinData(const TableJoinData& tableJoinData);
  void SyncToken(const std::string& sb_player_id, const std::string& bb_player_id);
  void SyncCommunityCards(const std::optional<CommunityCardsData>& board);
  void HandleSitOnSeatCallback(const MySeatStateCallbackData& callback);
  void HandleStandUpCallback(const MySeatStateCallbackData& callback);
  // The result is not needed: no turn buttons are refreshed here after a buy-in.
  void HandleBuyInUpdateCallback(const BuyInUpdatedCallback& callback) { BuyIn(callback); }

  /// These two clear the table at once, even while its winners are being paid.
  void HandleGameWaitingData(const GameWaitingData& gameWaitingData) { ClearTable(gameWaitingData.player_data_list); }
  void HandleGameReadyData(const GameReadyData& gameReadyData) { ClearTable(gameReadyData.player_data_list); }
  void HandleModeSelectionData(const PGameModeSelectionData& selection);
  void HandleGamePlayData(const PGamePlayData& gamePlayData);
  void HandleCardData(const PokerCardData& cards);
  void HandleCommunityCards(const std::optional<CommunityCardsData>& dealt);
  void HandleGameOverData(const PGameOverData& gameOverData);

  void SendTurnData(int64_t betAmount, PokerTurnActions turnAction);
  void SendAutoPlayData(const PlayerAutoActions& autoActions);

 private:
  ActionBar& Bar() const override;
  void ClearTable(const PlayerDataMap& players);
  void ResetCommunityCards();
  void ShowCommunityCards();
  void SetTokenAndCollectBoot(const PGamePlayData& gamePlayData);
  void PostBlind(const std::string& playerId, BlindToken token, int64_t amount);
  // Takes its data by value, since the task may wait for the deal long after the handler's
  // reference has ended.
  Task<> ProcessGameOver(PGameOverData gameOverData);
};

}  // namespace velmora
