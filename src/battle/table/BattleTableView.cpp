/*
 * Draws the countdown, the activity lines and the dealer, and passes clicks on to the controller
 * or its popups. One countdown serves both the start of the game and the first turn, and a flag
 * set just before it starts picks the wording at each tick. The ticks and the waiting notice write
 * to the same line, so the countdown has to stop before the notice is shown.
 */
#include "battle/table/BattleTableView.h"

#include "battle/Phrase.h"
#include "battle/table/BattleTableController.h"
#include "common/battle/Stakes.h"
#include "core/state/CustomGameManager.h"
#include "startup/clock/TimeManager.h"

namespace velmora::Battle {
namespace {

void ShowLine(Label& line, const std::string& text) {
  line.SetText(text);
  line.SetVisible(!text.empty());
}

}  // namespace

void BattleTableView::Awake() {
  ListenAlways(countdown_.OnTick, &BattleTableView::ShowTimeToStart);
  ListenAlways(dealer.OnTip, &BattleTableView::OnTipDealerClick);
}

void BattleTableView::SetTableView() {
  dealer.SetRandomDealer();
  tableIdText.SetText(CustomGameManager::Instance().GetTableShortId());
  teenpattiHowToPlay.Show();
}

void BattleTableView::SetGameWaiting() {
  Log("[{0}] SetGameWaiting", "BattletableView/SetGameWaiting");
  // Somebody left before the deal: the countdown to it is void.
  countdown_.StopTimer();
  ShowNotification1(Phrase("WAITING"));
}

void BattleTableView::ShowNotification1(const std::string& text) { ShowLine(notification1Text, text); }

void BattleTableView::ShowNotification2(const std::string& text) { ShowLine(notification2Text, text); }

void BattleTableView::StartGameReadyTimer(int64_t startTime) {
  Log("[{0}] Starting ready timer : {1}", "BattletableView/StartGameReadyTimer", startTime);
  // Set ahead of StartTimer, so that even a tick raised during the start would find the right
  // wording.
  isTurnStartTime_ = false;
  countdown_.StartTimer(startTime);
  LogWarning("Time to round start = {0}", TimeManager::Instance().SecondsUntil(startTime));
}

void BattleTableView::StartGameTurnTimer(int64_t turnStartTime) {
  Log("[{0}] Starting turn timer : {1}", "BattletableView/StartGameTurnTimer", turnStartTime);
  // Returns before the flag or the countdown is touched, so one that is already running keeps its
  // time and its wording.
  if (turnStartTime <= 0) return;
  isTurnStartTime_ = true;
  countdown_.StartTimer(turnStartTime);
  LogWarning("Time to turn start = {0}", TimeManager::Instance().SecondsUntil(turnStartTime));
}

void BattleTableView::ShowTimeToStart(int seconds) {
  // With the flag set, 5 gives ROUND_STARTING_IN with 5, and 0 gives LETS_BATTLE. Without it the
  // same values give GAME_STARTING_IN with 5 and GAME_STARTING_NOW.
  if (isTurnStartTime_) {
    ShowNotification1(seconds == 0 ? Phrase("LETS_BATTLE") : Phrase("ROUND_STARTING_IN", seconds));
  } else {
    ShowNotification1(seconds == 0 ? Phrase("GAME_STARTING_NOW") : Phrase("GAME_STARTING_IN", seconds));
  }
}

void BattleTableView::OnTipDealerClick() {
  // The local balance drops at the click, without waiting for an answer. With no user model
  // loaded, only the message is sent.
  if (auto& user = CustomGameManager::Instance().userModel) user->DeductUserCurrentChips(kDealerTip);
  controller_.SendDealerTipMessage();
}

void BattleTableView::OnTableInfoClick() { controller_.OpenTableInfoPanel(); }

void BattleTableView::OnHowToPlayClick() { controller_.ShowHowToPlay(); }

void BattleTableView::OnHowToPlayCloseClick() { controller_.popupView.OnCloseClick(&teenpattiHowToPlay); }

void BattleTableView::OnExitClick() { controller_.popupView.ShowPopup(Popup::EXIT); }

void BattleTableView::OnLeaveGameClick() {
  controller_.popupView.HidePopup(Popup::EXIT);
  controller_.ExitGame();
}

}  // namespace velmora::Battle
