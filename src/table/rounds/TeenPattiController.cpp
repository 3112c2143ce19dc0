/*
 * Runs the rounds of the Teen Patti tables, including the Variation and Poker Patti kinds, which
 * are told apart by the table type at each use. A message that pauses the game does not clear the
 * table at once: seatReset_ waits until the pay-out has ended. If the next selection or round
 * comes sooner, CatchUp cuts that wait short and resets the seats first. Seen cards and side shows
 * are handled between the deal and the game over, with each viewer shown only their share.
 */
#include "table/rounds/TeenPattiController.h"

#include "startup/localization/LocalizationManager.h"
#include "startup/localization/Translated.h"
#include "table/TableScene.h"
#include "table/controls/PlayerActionView.h"
#include "table/gifts/GiftController.h"
#include "table/hud/ActivityLogController.h"
#include "table/hud/TableController.h"
#include "table/hud/VariationView.h"
#include "table/seats/SeatController.h"

namespace velmora {

// The view is looked up on every call rather than stored, so it follows the table type. Since
// Bar() goes through here, the shared flows reach the right bar too.
PlayerActionView& TeenPattiController::GetPlayerActionView() const {
  const bool isPokerPatti = Seats().seatsParentView.GetTableType() == TableType::POKER_PATTI;
  return isPokerPatti ? scene_.pokerPattiActionView : scene_.teenPattiActionView;
}

ActionBar& TeenPattiController::Bar() const { return GetPlayerActionView(); }

bool TeenPattiController::IsVariationTable() const {
  return Seats().seatsParentView.GetTableType() == TableType::VARIATION;
}

void TeenPattiController::SetVariationViewStatus(bool isShown) { scene_.variationView.panel.SetVisible(isShown); }

void TeenPattiController::HandleTableJoinData(const TableJoinData& tableJoinData) {
  SetUpTable("TeenpattiController/HandleTableJoinData");
  // SetUpTable has already set the buy-in button by the same rule; the all-in button is extra at
  // these tables.
  Bar().UpdateAllInButton(AllowsReBuy(scene_.tableController.GetTableInfo()));
  if (!IsVariationTable()) return;
  // Onlookers need the variation too, to make sense of the hand.
  if (tableJoinData.game_model.game_state >= GameState::INPLAY && tableJoinData.tp_game_data) {
    // The comparison relies on the order of the GameState values: INPLAY and all later states
    // count as having a variation to show.
    scene_.variationView.SetVariationViewOnTable(tableJoinData.game_model.game_mode,
                                                 tableJoinData.tp_game_data->joker_cards_data);
  }
}

void TeenPattiController::HandleSitOnSeatCallback(const MySeatStateCallbackData& callback) {
  SitDown(callback, "SeatController/HandleSitOnSeatCallback");
}

void TeenPattiController::HandleStandUpCallback(const MySeatStateCallbackData& callback) {
  Log("[{0}] : Called Handle StandUp Callback", "TeenPattiController/HandleStandUpCallback");
  StandUp(callback);
}

void TeenPattiController::HandleBuyInUpdateCallback(const BuyInUpdatedCallback& callback) {
  // A refused buy-in has been dealt with inside BuyIn and must not touch the buttons.
  if (!BuyIn(callback)) return;
  if (Seats().seatsParentView.GetTableType() == TableType::POKER_PATTI) {
    // Each table kind has its own turn record, and only the matching one is read. Without it the
    // buttons stay as they are.
    if (callback.pp_player_turn_info) GetPlayerActionView().EnableActionButtons(*callback.pp_player_turn_info);
  } else if (callback.tp_player_turn_info) {
    GetPlayerActionView().EnableActionButtons(*callback.tp_player_turn_info);
  }
}

void TeenPattiController::HandleGameWaitingData(const GameWaitingData& gameWaitingData) {
  EnterPause(gameWaitingData.player_data_list);
  if (IsVariationTable()) scene_.variationView.StopTimer();
}

void TeenPattiController::EnterPause(const PlayerDataMap& players) {
  // A newer pause replaces the one still waiting, so only the latest records are applied.
  seatReset_.Stop();
  seatReset_ = Run(ResetSeatsAfterGameOver(players));
}

Task<> TeenPattiController::ResetSeatsAfterGameOver(PlayerDataMap players) {
  // Only the looks wait for the pay-out: records that were held back would overwrite newer ones.
  while (IsGameOverParked()) co_await FixedStep();
  // If the pause arrives during a deal, the game over is still parked and its older records are
  // not yet written. Waiting for it to be released lets these newer ones come after them; the
  // seats then keep their look until the pay-out ends.
  Seats().AddUpdatePlayerData(players);
  while (IsGameOverRunning()) co_await FixedStep();
  ResetSeats();
}

void TeenPattiController::CatchUp() {
  // With no reset waiting there is nothing to catch up on, and a game over in progress is left
  // alone here.
  if (!seatReset_.IsRunning()) return;
  seatReset_.Stop();
  // The pay-out is cut off, because the seats are about to be reset for what comes next.
  StopGameOver();
  ResetSeats();
}

void TeenPattiController::ResetSeats() {
  Seats().UpdateSeatsToSitting();
  Bar().SetBuyInAmount();
  if (IsVariationTable()) scene_.variationView.ResetVariationViewOnTable();
}

void TeenPattiController::HandleGameModeSelectionData(const TGameModeSelectionData& selection) {
  Log("[{0}] : Game State Selection mode", "SeatController/HandleGameModeSelectionData");
  CatchUp();
  // The dealer is marked at every table; the choice of a variation that follows concerns only
  // Variation tables.
  Seats().SetDealer(selection.dealer_player_id);
  if (!IsVariationTable()) return;
  if (Seats().IsMe(selection.dealer_player_id)) {
    // Only the dealer chooses; everyone else reads whose choice they are waiting for.
    scene_.variationView.SetSelectionPopup(selection);
  } else {
    scene_.tableController.UpdateInfoPanel(
        Localized("GAME", "choosingVariation", Seats().GetDisplayName(selection.dealer_player_id)));
  }
}

void TeenPattiController::HandleGamePlayData(const TGamePlayData& gamePlayData) {
  // This must precede BeginRound. A reset running later would put the seats back to sitting and
  // clear the variation of the new round.
  CatchUp();
  BeginRound(gamePlayData.player_data_list);
  if (IsVariationTable()) {
    scene_.variationView.SetVariationViewOnTable(gamePlayData.game_mode, gamePlayData.joker_cards_data);
    scene_.variationView.StopTimer();
    scene_.tableController.HideInfoPanel();
  }
  scene_.tableController.UpdateActivityLog(Translated("Collecting Boot"));
  Seats().CollectBootMoneyAnimation();
  // The chips get 1.52 seconds on their way before the pot is updated.
  CollectAndDeal(1.52, gamePlayData.amount_in_pot);
}

void TeenPattiController::HandleGameOverData(const TGameOverData& gameOverData) {
  Log("[{0}] : Game Over", "SeatController/HandleGameOverData");
  RunGameOver(ProcessGameOver(gameOverData), "TeenPattiController/WaitForAnimationOver");
}

Task<> TeenPattiController::ProcessGameOver(TGameOverData gameOverData) {
  Log("[{0}] Processing Game Over for Teenpatti", "TeenPattiController/ProcessGameOver");
  // Poker checks the game state before this step. Here that is not needed, as
  // ResetSeatsAfterGameOver keeps its newer records back while the game over is parked.
  CloseRound(gameOverData.game_over_message, gameOverData.player_data_list);
  Seats().ShowPlayersCardsAtGameOver(gameOverData.cards_data_list);
  co_await PayOut(gameOverData.pot_winner_data, gameOverData.total_pot_amount);
}

// One body serves both callbacks; the type of the turn record selects the fitting
// EnableActionButtons.
template <class TurnInfo>
void TeenPattiController::ShowMyCards(const SeeCardCallbackData<TurnInfo>& callback) {
  Seats().UpdatePlayerData(callback.my_player_data);
  Seats().ShowTeenPattiMyPlayerCards(callback.cards_data);
  LogCardsSeen(callback.my_player_data);
  // The turn record is optional, and when it is absent the buttons are not changed.
  if (callback.player_turn_info) GetPlayerActionView().EnableActionButtons(*callback.player_turn_info);
}

void TeenPattiController::HandleCardData(const SeeCardCallbackDataTP& callback) { ShowMyCards(callback); }

void TeenPattiController::HandleCardDataPP(const SeeCardCallbackDataPP& callback) { ShowMyCards(callback); }

void TeenPattiController::SetCardsStatus(const PlayerData& playerData) {
  const int seatNo = playerData.player_game_data.seat_no;
  Log("[{0}] : ShowCardsSeen called for {1}", "SeatController/ShowCardsSeen", seatNo);
  // The seat is looked up by player id before anything is stored, so a player without a seat
  // changes neither the records nor the log.
  if (!Seats().ExpectSeatView(playerData.player_model.player_id)) return;
  Seats().UpdatePlayerData(playerData);
  Seats().SetPlayerCardSeenStatus(seatNo);
  LogCardsSeen(playerData);
}

void TeenPattiController::LogCardsSeen(const PlayerData& playerData) {
  scene_.tableController.UpdateActivityLog(
      Translated("{0} has seen the Cards", playerData.player_model.player_display_name));
}

void TeenPattiController::HandleJokerUpdateData(const std::optional<JokerCardData>& jokers) {
  if (jokers) scene_.variationView.UpdateRevolvingJokers(jokers->joker_cards_list);
}

void TeenPattiController::HandleSideShowRequestData(const SideShowRequestedData& request) {
  Log("[{0}] Handle SideShow Request Data , side show seat no = {1}", "SeatController/HandleSideShowRequestData",
      request.sideshow_player_id);
  scene_.activityLogController.ShowSideShowRequestLog(request);
  // The player asked and the player asking are handled apart, as either may be the local one. If A
  // asks B, then B gets the question, A's own turn ends, and an onlooker C sees both seats
  // animated.
  if (Seats().IsMe(request.sideshow_player_id)) {
    // The question wants an answer within seconds, and stands on its own rather than in the frame of an open shop.
    scene_.giftController.CloseShop();
    Seats().sideshowView.ShowSideShowRequested(request);
  } else if (SeatView* asked = Seats().ExpectSeatView(request.sideshow_player_id)) {
    asked->PlaySideShowAnimation();
  }
  if (Seats().IsMe(request.player_id)) {
    Seats().GetPlayerSeatView().HandleTurnOver();
  } else if (SeatView* asker = Seats().ExpectSeatView(request.player_id)) {
    asker->PlaySideShowAnimation();
    // Another player's seat needs the last bet passed in; the local player's view ends its turn
    // without it.
    asker->SetTurnOverState(request.last_bet_amount);
  }
}

void TeenPattiController::HandleSideShowResultData(const SideShowResultData& result) {
  Log("[{0}] Handle SideShow Request Data , side show seat no = {1}", "SeatController/HandleSideShowResultData",
      result.is_accepted);
  scene_.activityLogController.ShowSideShowResultLog(result);
  // The request ends whether it was accepted or not. After a refusal no hands are shown and no
  // record changes.
  Seats().EndSideShow();
  if (!result.is_accepted) return;

  // The loser's record is updated before any view, whoever is watching.
  Seats().UpdatePlayerData(result.loser_player_data);
  const std::string& winnerId = result.winner_player_data.player_model.player_id;
  const std::string& loserId = result.loser_player_data.player_model.player_id;
  const auto handOf = [&](const std::string& playerId) {
    // A hand missing from the message becomes an empty one, since at() would throw for an absent
    // key.
    return result.cards_data_list.contains(playerId) ? result.cards_data_list.at(playerId) : TeenPattiCardData();
  };
  // What is shown depends on who is watching. If A loses to B, both see their own hand and the
  // other's, with the matching won or lost look. Anyone else only sees A's seat pack, and no cards
  // are passed to that view.
  if (Seats().IsMe(loserId)) {
    Seats().ShowPlayerCardsAtSideShow(handOf(loserId), false);
    if (SeatView* winner = Seats().ExpectSeatView(winnerId)) winner->UpdateViewToSideShowWon(handOf(winnerId));
  } else if (Seats().IsMe(winnerId)) {
    Seats().ShowPlayerCardsAtSideShow(handOf(winnerId), true);
    if (SeatView* loser = Seats().ExpectSeatView(loserId)) loser->UpdateViewToSideShowLost(handOf(loserId));
  } else if (SeatView* loser = Seats().ExpectSeatView(loserId)) {
    loser->UpdateViewToSideShowPack();
  }
}

}  // namespace velmora
