/*
 * Drives the local player's panel through sitting, playing, a running turn and a win. What belongs
 * to the seat is passed to the BattleSeatView that Seat() finds for the user's id at the moment of
 * the call, and is left out when there is none. isTurnTimerRunning_ links this code to the card
 * taps, which show Go only while it is set.
 */
#include "battle/hand/BattleMyPlayerSeatView.h"

#include "battle/seats/BattleSeatController.h"
#include "battle/table/BattleTableController.h"
#include "startup/audio/AudioManager.h"

namespace velmora::Battle {
namespace {

constexpr double kChatMessageDisplayDuration = 4;

}  // namespace

BattleSeatView* BattleMyPlayerSeatView::Seat() const {
  return scene_.seatController.GetSeatView(BattleSeatController::GetMyPlayerId());
}

// May be called again during play: the how-to-play panel is hidden each time, but the rest runs
// only when the panel goes from hidden to shown. A repeated call thus leaves a visible Go and hand
// info alone.
void BattleMyPlayerSeatView::FirstTimeSetPlayStateUI() {
  scene_.tableController.HideHowToPlay();
  if (myPlayState.IsVisible()) return;
  myPlayState.Show();
  HideHandInfo();
  goBtn.Hide();
  if (BattleSeatView* seat = Seat()) {
    seat->ownPanelOpen.Show();
    seat->HideWinCrown();
  }
}

void BattleMyPlayerSeatView::SetSittingView() {
  myPlayState.Hide();
  // Also hides the hand info and Go, so neither outlives the round.
  ResetTurnCards();
  SetDealerSeat(false);
  if (BattleSeatView* seat = Seat()) {
    seat->ownPanelOpen.Hide();
    seat->HideWinCrown();
    seat->UpdatePlayerDataForSitting();
  }
}

void BattleMyPlayerSeatView::StartTurn(int64_t turnTimeOut, int currRound) {
  Log("[{0}] Turn started", "BattlePlayerSeatView/StartTurn");
  // The last round has no turn to take: PopulateLastTurnCards puts its three cards in the slots,
  // so there is no sound, ring or Go.
  if (currRound >= kLastRound) return;
  AudioManager::Instance().OnPlayerTurn();
  isTurnTimerRunning_ = true;
  goBtn.Show();
  BattleSeatView* seat = Seat();
  if (!seat) return;
  // The full ring and Go stay: it is the server that ends the turn.
  seat->StartTurnTimer(turnTimeOut, "BattlePlayerSeatView/StartTurnTimer", [this] {
    Log("[BattleSeatView/UpdateTurnTimeOut] : Turn stopped now");
    // From here on a swap of cards hides Go, because OnCardClick asks for this flag.
    isTurnTimerRunning_ = false;
  });
}

void BattleMyPlayerSeatView::StopTurnTimer() {
  isTurnTimerRunning_ = false;
  goBtn.Hide();
  if (BattleSeatView* seat = Seat()) seat->timerImage.Stop();
}

void BattleMyPlayerSeatView::ShowHandInfo(const std::string& infoMessage) {
  if (BattleSeatView* seat = Seat()) seat->ShowHandInfo(infoMessage);
}

void BattleMyPlayerSeatView::HideHandInfo() {
  if (BattleSeatView* seat = Seat()) seat->handInfoPanel.Hide();
}

void BattleMyPlayerSeatView::SetDealerSeat(bool isActive) {
  Log("[{0}] Set Dealer seat = {1}", "BattlePlayerSeatView/SetDealerSeat", isActive);
  if (BattleSeatView* seat = Seat()) seat->SetDealerSeat(isActive);
}

void BattleMyPlayerSeatView::UpdateSeatToWinState(const WinnerInfo& winnerInfo) {
  AudioManager::Instance().OnRoundwin();
  ShowHandInfo(winnerInfo.winner_card_hand);
  if (BattleSeatView* seat = Seat()) seat->UpdateSeatToWinState(winnerInfo);
}

void BattleMyPlayerSeatView::ShowQuickMessage(const std::string& message, ChatType chatType) {
  if (BattleSeatView* seat = Seat()) seat->ShowQuickMessage(message, chatType, kChatMessageDisplayDuration);
}

}  // namespace velmora::Battle
