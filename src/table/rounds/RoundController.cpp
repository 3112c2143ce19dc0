/*
 * Carries out the parts of a round that the card tables have in common, working on whichever
 * action bar the derived class returns from Bar(). BeginRound clears what is left of the last
 * round, CollectAndDeal starts the timed deal, and RunGameOver holds the result back until that
 * deal is over. The deal and the game over each run in a routine of their own, whose handle is
 * kept so that a new round can stop it.
 */
#include "table/rounds/RoundController.h"

#include "core/navigation/LoadingManager.h"
#include "startup/localization/Translated.h"
#include "table/TableScene.h"
#include "table/controls/ActionBar.h"
#include "table/hud/TableController.h"
#include "table/rounds/TurnController.h"
#include "table/seats/SeatController.h"

namespace velmora {

SeatController& RoundController::Seats() const { return scene_.seatController; }

void RoundController::SetUpTable(std::string_view logTag) {
  Log("[{0}] : Setting table join data", logTag);
  // Running routines are stopped before the bar is set up, so that an old deal or pay-out does not
  // go on over the new snapshot.
  StopAllRoutines();
  scene_.turnController.CleanData();
  Bar().StopTurn();
  if (Seats().IsPlayerSitting()) {
    Bar().ShowBottomInfo(false);
    Bar().SlideInIdleState();
    Bar().FirstTimeSetPlayStateUI();
  } else {
    Bar().HideBottomUI();
  }
  Bar().UpdateBuyInButton(AllowsReBuy(scene_.tableController.GetTableInfo()));
}

bool RoundController::SitDown(const MySeatStateCallbackData& callback, std::string_view logTag) {
  Log("[{0}] : Match Error Code = {1}", logTag, callback.error_code);
  if (callback.error_code != MatchErrorCodes::SUCCESS) {
    // When sitting down fails, the server's message is shown only for USER_NOT_FOUND. A full table
    // or too few coins gets its popup in any case, and other codes are only logged.
    ShowRefusal(callback.error_code, callback.message, callback.error_code == MatchErrorCodes::USER_NOT_FOUND);
    return false;
  }
  Log("[{0}] : player count = {1}, seat count = {2}", logTag, callback.seat_update_data.player_data_list.size(),
      callback.seat_update_data.seat_model_list.size());
  Seats().HandleSitOnSeatCallback(callback);
  Bar().SlideInIdleState();
  Bar().ShowBottomInfo(false);
  Bar().SetBuyInAmount();
  return true;
}

bool RoundController::BuyIn(const BuyInUpdatedCallback& callback) {
  Log("[{0}] : Match Error Code = {1}", "PokerController/HandleBuyInUpdateCallback", callback.error_code);
  if (callback.error_code != MatchErrorCodes::SUCCESS) {
    ShowRefusal(callback.error_code, callback.message, true);
    return false;
  }
  Seats().HandleBuyInUpdate(callback.player_data);
  Bar().SetBuyInAmount();
  return true;
}

void RoundController::ShowRefusal(MatchErrorCodes errorCode, const std::string& message, bool tellsReason) {
  if (errorCode == MatchErrorCodes::GAME_TABLE_FULL) {
    scene_.tableController.ShowPopup(Popup::TABLE_FULL);
  } else if (errorCode == MatchErrorCodes::INSUFFICIENT_COINS) {
    scene_.tableController.ShowPopup(Popup::INSUFFICIENT_COINS);
  } else if (tellsReason) {
    // The dispatcher has hidden the overlay by now, so setting its text alone would tell nobody.
    LoadingManager::Instance().ShowBriefly(message, LoadingManager::LIGHT);
  }
}

void RoundController::StandUp(const MySeatStateCallbackData& callback) {
  if (callback.error_code != MatchErrorCodes::SUCCESS) return;
  Seats().HandleStandUpCallback(callback);
  Bar().HideBottomUI();
}

void RoundController::BeginRound(const PlayerDataMap& players) {
  Log("[{0}] : Game State InPlay", "SeatController/HandleGamePlayData");
  // A deal still under way would otherwise wake up later and write the old pot amount over the new
  // round.
  startAnimation_.Stop();
  StopGameOver();
  // Poker's pay-out goes on after the table has been cleared.
  for (SeatView& seat : Seats().seatsParentView.seatViewsList) seat.HideWinCrown();
  scene_.turnController.CleanData();
  Seats().AddUpdatePlayerData(players);
  Bar().FirstTimeSetPlayStateUI();
}

void RoundController::CollectAndDeal(double secondsToCollect, int64_t amountInPot) {
  for (SeatView& seat : Seats().seatsParentView.seatViewsList) {
    seat.UpdatePlayerData();
    seat.UpdateRemainingBuyIn();
  }
  startAnimation_ = Run(PlayStartRoundAnimations(secondsToCollect, amountInPot));
}

Task<> RoundController::PlayStartRoundAnimations(double secondsToCollect, int64_t amountInPot) {
  co_await Seconds(secondsToCollect);
  // The pot changes only after the wait, when the chips have had time to arrive: 1.0 second at
  // poker, 1.52 at the other tables.
  scene_.tableController.UpdatePot(amountInPot);
  scene_.tableController.UpdateActivityLog(Translated("Dealing cards"));
  co_await Seats().DealCards();
  co_await Seconds(1.5);
  Seats().SetSeatsToPlayState();
  // This comes last because AfterDeal waits on it: a game over may begin only once the seats are
  // in their play state.
  Seats().SetRoundStartAnimation(false);
}

void RoundController::RunGameOver(Task<> gameOver, std::string logTag) {
  // The turn ends at once, even if the showing of the result has to wait.
  scene_.turnController.CleanData();
  StopGameOver();
  gameOverCorutine_ = Run(AfterDeal(std::move(gameOver), std::move(logTag)));
}

Task<> RoundController::AfterDeal(Task<> gameOver, std::string logTag) {
  // Written on every start, because a routine stopped while waiting leaves the flag true.
  isGameOverParked_ = Seats().GetRoundStartAnimationStatus();
  if (isGameOverParked_) co_await Seats().WaitForAnimationOver(logTag);
  // Cleared before the pay-out, so that code polling IsGameOverParked() can go on while the
  // winners are still being paid.
  isGameOverParked_ = false;
  co_await std::move(gameOver);
}

void RoundController::CloseRound(const std::string& gameOverMessage, const PlayerDataMap& players) {
  scene_.tableController.UpdateActivityLog(Translated(gameOverMessage));
  Seats().AddUpdatePlayerData(players);
  if (Seats().IsPlayerSitting()) Bar().StopTurn();
  Seats().EndTurns();
}

Task<> RoundController::PayOut(std::vector<PotWinnerData> pots, int64_t totalPotAmount) {
  co_await Seats().GameOverAnimation(std::move(pots), totalPotAmount);
  // The buy-in amount is refreshed only after the winnings have visibly arrived.
  Bar().SetBuyInAmount();
}

}  // namespace velmora
