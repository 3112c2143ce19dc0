/*
 * Runs the local player's seat and large hand through a round. The seat is held in seatView_,
 * which UpdateSeatViewRef looks up again once the seats have been filled, and steps that need it
 * are skipped while it is null. The cards go to cardView, and whether they are face up is read
 * back from its status panel. ClearHand is the shared way back to an empty place, used for a new
 * table, for sitting and for standing up.
 */
#include "table/seats/PlayerSeatView.h"

#include "startup/audio/AudioManager.h"
#include "startup/localization/LocalizationManager.h"
#include "table/seats/SeatController.h"

namespace velmora {
namespace {

constexpr double kChatMessageDisplayDuration = 4.0;

}  // namespace

void PlayerSeatView::Reset(int handSize) {
  // Runs while the old seat is still referenced, so that its timer and dealer mark are cleared
  // before the reference is dropped.
  ClearHand();
  seatView_ = nullptr;
  cardView.SetHandSize(handSize);
}

void PlayerSeatView::UpdateSeatViewRef() { seatView_ = seatController_.GetSeatView(seatController_.GetMyPlayerId()); }

void PlayerSeatView::FirstTimeSetPlayStateUI() {
  if (!seatView_ || myPlayState.IsVisible()) return;
  seatView_->ChangeViewToPlayState();
  // Poker's cards come unasked.
  seeCardsBtn.SetVisible(!seatController_.seatsParentView.IsPoker() && !IsHandFaceUp());
  SetOpen(true);
  // Must follow SetOpen, because SetpackState closes the hand again if the player packed without
  // having seen it.
  if (seatView_->GetPlayerState() == PlayerState::PACKED) SetpackState();
}

void PlayerSeatView::SetSittingView() {
  ClearHand();
  if (seatView_) seatView_->UpdatePlayerDataForSitting();
}

// The seat is emptied through the reference before that is dropped. Afterwards the steps for the
// seat do nothing until UpdateSeatViewRef finds one again.
void PlayerSeatView::SetStandingview() {
  ClearHand();
  if (seatView_) seatView_->UpdateSeatToEmptyState();
  seatView_ = nullptr;
}

void PlayerSeatView::SetOpen(bool isOpen) {
  myPlayState.SetVisible(isOpen);
  if (seatView_) seatView_->ownHandOpen.SetVisible(isOpen);
}

void PlayerSeatView::ClearHand() {
  StopAllRoutines();
  StopTurnTimer();
  SetOpen(false);
  // Shows the status panel again, so that IsHandFaceUp is false when the next hand opens.
  cardView.ResetCards();
  handInfoText.Hide();
  packedHand.Hide();
  SetDealerSeat(false);
}

void PlayerSeatView::SetpackState() {
  Log("[PlayerSeatView/SetPackState] : Packed");
  if (!seatView_) return;
  seatView_->UpdateToPackState();
  seeCardsBtn.Hide();
  // After a snapshot the record says so before the cards have been turned.
  if (IsHandFaceUp() || seatView_->cardSeen.IsVisible()) {
    packedHand.Show();
    SetHandInfo(Localized("GAME", "handPacked"));
  } else {
    // A hand packed unseen has no faces to keep on view, so it is closed instead of being marked
    // as packed.
    SetOpen(false);
  }
}

void PlayerSeatView::SetAllInState(bool isAllIn) {
  if (seatView_) seatView_->allInPanel.SetVisible(isAllIn);
}

void PlayerSeatView::SetDealerSeat(bool isDealer) {
  Log("[{0}] Set Dealer seat = {1}", "PlayerSeatView/SetDealerSeat", isDealer);
  if (seatView_) seatView_->SetDealerSeat(isDealer);
}

void PlayerSeatView::StartTurn(int64_t turnTimeOut) {
  Log("[{0}] Turn started", "PlayerSeatView/StartTurn");
  if (!seatView_) return;
  AudioManager::Instance().OnPlayerTurn();
  seatView_->timerImage.Start(turnTimeOut, "PlayerSeatView/StartTurnTimer",
                              [] { Log("[SeatView/UpdateTurnTimeOut] : Turn stopped now"); });
}

void PlayerSeatView::StopTurnTimer() {
  if (seatView_) seatView_->timerImage.Stop();
}

void PlayerSeatView::HandleTurnOver() {
  if (!seatView_) return;
  seatView_->UpdatePlayerData();
  seatView_->UpdateRemainingBuyIn();
  // Read after the seat has been refreshed, so that the all-in and packed marks follow the result
  // of this turn and not the state before it.
  const PlayerState state = seatView_->GetPlayerState();
  if (state == PlayerState::ALL_IN) SetAllInState(true);
  if (state == PlayerState::PACKED) {
    SetpackState();
    AudioManager::Instance().OnCardsPack();
  }
}

void PlayerSeatView::MoveChipsToPotAnimation(int64_t betAmount) {
  Log("[{0}] Boot money animation from my player seat view", "PlayerSeatView/MoveChipsToPotAnimation");
  if (seatView_) seatView_->MoveChipsFromSeat(betAmount, SeatView::kMainPot, SeatView::kChipFlightSeconds);
}

void PlayerSeatView::MoveChipsToDealerHandsAnimation(int64_t tipAmount) {
  Log("[{0}] Dealer Tip animation from my player seat view", "PlayerSeatView/MoveChipsToDealerHandsAnimation");
  if (seatView_) seatView_->MoveChipsFromSeat(tipAmount, SeatView::kDealerHands, SeatView::kTipFlightSeconds);
}

void PlayerSeatView::SetCardsAndShowJoker(const TeenPattiCardData& cards) {
  cardView.ShowMyCardsAtPlayState(cards, seatController_.GetGameMode());
  seeCardsBtn.Hide();
}

void PlayerSeatView::ShowCardsAtGameOverState(const TeenPattiCardData& cards) {
  Log("[{0}] : Show Cards At GameOver State", "PlayerSeatView/ShowCardsAtGameOverState");
  seeCardsBtn.Hide();
  // IsHandFaceUp is evaluated before the call, which may itself turn the cards up. It tells
  // whether the player had already seen the hand, and so whether the opening sound is due.
  cardView.ShowMyCardsAtGameOver(cards, IsHandFaceUp(), seatController_.GetGameMode());
  SetHandInfo(cards.best_hand_info);
}

void PlayerSeatView::ShowCardsAtSideShow(const TeenPattiCardData& cards, bool sideShowWin) {
  cardView.ShowMyCardsAtSideShow(cards, seatController_.GetGameMode());
  // The loser's hand packs at 3.5 seconds, after the jokers have become their cards at 3 seconds
  // and before the card view sets the hand back at 5.
  if (!sideShowWin) Invoke(3.5, [this] { SetpackState(); });
}

void PlayerSeatView::ShowBestHand(const PokerCardData& cards) {
  cardView.ShowPokerBestHand(cards);
  SetAllInState(false);
  SetHandInfo(cards.best_hand_info);
}

void PlayerSeatView::SetHandInfo(const std::string& text) {
  handInfoText.SetText(text);
  // An empty text hides the label, so callers can pass on a hand's info without testing it.
  handInfoText.SetVisible(!text.empty());
}

void PlayerSeatView::ShowQuickMessage(const std::string& message, ChatType chatType) {
  if (seatView_) seatView_->ShowQuickMessage(message, chatType, kChatMessageDisplayDuration);
}

void PlayerSeatView::OnSeeCardsClick() {
  Log("[{0}] : See cards called", "Player seat view");
  AudioManager::Instance().OnButtonClick();
  // Hidden before the cards are asked for, so that the button cannot be clicked again while the
  // answer is on its way.
  seeCardsBtn.Hide();
  seatController_.FetchCardDetails();
}

}  // namespace velmora
