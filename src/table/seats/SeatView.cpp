/*
 * Draws one seat from its seat model and from a copy of the player's record taken from
 * SeatController. UpdatePlayerData renews that copy, so a method that needs current values calls
 * it before it draws. A newly set seat is built up in stages: cleared, shown as sitting, then
 * given the marks of play if the player's state calls for them. Delayed steps, such as cards
 * landing or turning back, belong to the round, and ClearRound stops them before it wipes the
 * marks.
 */
#include "table/seats/SeatView.h"

#include "common/NumberConvertor.h"
#include "startup/audio/AudioManager.h"
#include "startup/localization/LocalizationManager.h"
#include "table/seats/SeatController.h"
#include "table/shared/Constant.h"

namespace velmora {

void SeatView::Awake() {
  cardView.SetHandSize(seatController_.seatsParentView.GetHandSize());
  ShowVacant(false, {});
}

// A seat without a record reads as STANDING, so callers can compare states without checking for a
// player.
PlayerState SeatView::GetPlayerState() const {
  return playerData_ ? playerData_->player_model.player_state : PlayerState::STANDING;
}

void SeatView::SetSeatModel(const SeatModel& seatModel) {
  seatModel_ = seatModel;
  // Comes before both steps below, which depend on its result. At most one of them draws, since
  // only an occupied seat can have a record.
  UpdatePlayerData();
  if (playerData_) UpdateViewToAnyStateFromEmpty();
  UpdateEmptySeats();
}

void SeatView::UpdatePlayerData() {
  const bool isOccupied = GetSeatState() == SeatState::OCCUPIED;
  const PlayerData* player = isOccupied ? seatController_.GetPlayerData(seatModel_.player_id) : nullptr;
  // Copied because the controller's pointer holds only until the next record arrives.
  playerData_ = player ? std::optional(*player) : std::nullopt;
}

void SeatView::UpdateEmptySeats() {
  if (GetSeatState() == SeatState::EMPTY) UpdateSeatToEmptyState();
}

void SeatView::UpdateSeatToEmptyState() {
  Log("[{0}] SeatNo : {1}", "SeatView/UpdateSeatToEmptyState", GetSeatNo());
  // Only the seat number is carried over; the other fields, the last player's id among them, fall
  // back to their defaults.
  seatModel_ = {.seat_no = GetSeatNo()};
  playerData_.reset();
  ClearRound();
  // The look depends on whether the local player has a seat, so empty seats must be redrawn
  // through UpdateEmptySeats when that changes.
  ShowVacant(seatController_.IsPlayerSitting(), Localized("GAME", Constant::INVITE));
}

// Needs a record, which SetSeatModel checks. Even a player who is in mid-round passes through the
// sitting look first, because that step clears what the seat showed before.
void SeatView::UpdateViewToAnyStateFromEmpty() {
  const PlayerModel& player = playerData_->player_model;
  Log("[{0}] SeatNo = {1} player name = {2}", "SeatView/UpdateViewFromEmptyToAnyState", GetSeatNo(),
      player.player_display_name);
  UpdatePlayerProfile(player.player_display_name, player.player_avatar_url, player.is_vip);
  UpdateToSittingFromAnyState();
  UpdateToPlayStateFromSitting();
}

void SeatView::UpdatePlayerDataForSitting() {
  UpdatePlayerData();
  HideWinCrown();
  // This test also guarantees the record that the sitting look reads without a check.
  if (GetPlayerState() == PlayerState::SITTING) UpdateToSittingFromAnyState();
}

void SeatView::UpdateToSittingFromAnyState() {
  ClearRound();
  UpdateRemainingBuyIn();
  vipIcon.SetVisible(playerData_->player_model.is_vip);
}

void SeatView::ClearRound() {
  // Stopped first, so that a late step of the old round, such as a card still landing, cannot
  // change the seat once it is cleared.
  StopAllRoutines();
  for (Widget* mark : std::initializer_list<Widget*>{&playStatePanel, &packStatepanel, &allInPanel, &winStatePanel,
                                                     &sideShowPulse, &dealerIcon, &token}) {
    mark->Hide();
  }
  cardsLanded.SetValue(0);
  SetCardsSeenText(false);
}

void SeatView::ChangeViewToPlayState() {
  UpdatePlayerData();
  UpdateToPlayStateFromSitting();
}

void SeatView::UpdateToPlayStateFromSitting() {
  const PlayerState state = GetPlayerState();
  // The access to the record below rests on this return: a seat without one reads as STANDING,
  // which must not rank above SITTING.
  if (state <= PlayerState::SITTING) return;
  UpdateRemainingBuyIn();
  playStatePanel.Show();
  SetCardsSeenText(playerData_->player_game_data.is_cards_seen);
  allInPanel.SetVisible(state == PlayerState::ALL_IN);
  if (state == PlayerState::PACKED) UpdateToPackState();
}

void SeatView::UpdateToPackState() {
  packStatepanel.Show();
  allInPanel.Hide();
  handInfoPanel.Hide();
}

void SeatView::UpdateSeatToWinState(const WinnerInfo& winner) {
  Log("[{0}] : Update Seat To WinState called", "SeatController/UpdateSeatToWinState");
  UpdatePlayerData();
  SetWinCrown();
  MoveChipsFromPotToSeat(winner.c_won);
  // The record is renewed at once, but the label keeps the old amount until the chips have
  // arrived.
  Invoke(kChipFlightSeconds, [this] { UpdateRemainingBuyIn(); });
}

void SeatView::UpdateRemainingBuyIn() {
  if (!playerData_) return;
  coinsAmount.SetText(NumberConvertor::NumberToCoinsFormat(playerData_->player_game_data.amount_in_hand));
}

void SeatView::SetToken(BlindToken tokenType) {
  token.SetValue(static_cast<int>(tokenType));
  token.Show();
}

Task<> SeatView::DealCardsAnimation(int noOfCards) {
  AudioManager::Instance().OnCardsDistribution();
  Log("[{0}] Deal cards animation from seat view", "SeatView");
  for (int card = 1; card <= noOfCards; ++card) {
    FlyCard();
    // The number is captured by value, so each landing sets its own count. Cards leave 0.2 seconds
    // apart, the third at 0.4 seconds.
    Invoke(kCardFlightSeconds, [this, card] { cardsLanded.SetValue(card); });
    co_await Seconds(0.2);
  }
}

void SeatView::UpdatePlayerCardSeenStatus() {
  UpdatePlayerData();
  // The mark is shown whatever the renewed record says about the cards.
  SetCardsSeenText(true);
}

void SeatView::SetCardsSeenText(bool isSeen) {
  cardSeen.SetVisible(isSeen);
  // Hiding the mark also resets the hand and its description; ClearRound relies on this to remove
  // the cards.
  if (!isSeen) ResetCards();
}

void SeatView::ResetCards() {
  cardView.ResetCards();
  handInfoPanel.Hide();
}

void SeatView::ShowTeenpattiCards(const TeenPattiCardData& cards) {
  // A showdown may follow a side show before its winner's cards have gone back.
  cardsTurningBack_.Stop();
  cardView.ShowOtherPlayerCardsAtGameOver(cards);
  ShowHandInfo(cards.best_hand_info);
}

void SeatView::ShowPokerCards(const PokerCardData& cards) {
  cardView.ShowPokerPlayerCards(cards);
  ShowHandInfo(cards.best_hand_info);
}

void SeatView::StartTurn(int64_t turnTimeOut) {
  AudioManager::Instance().OnOtherPlayerTurn();
  // Running out of time only stops the clock. The seat changes its look when SetTurnOverState is
  // called.
  timerImage.Start(turnTimeOut, "StartTurnTimer", [this] {
    timerImage.Stop();
    Log("[SeatView/UpdateTurnTimeOut] : Turn Over for seatId = {0}", GetSeatNo());
  });
}

void SeatView::SetTurnOverState(int64_t lastBetAmount) {
  Log("[{0}] Stop Turn Called for seat no = {1}", "SeatView/SetTurnOverState", GetSeatNo());
  timerImage.Stop();
  UpdatePlayerData();
  // A player whose record has gone by the end of the turn leaves an empty seat behind.
  if (!playerData_) return UpdateSeatToEmptyState();
  UpdateRemainingBuyIn();
  const PlayerState state = GetPlayerState();
  if (state == PlayerState::ALL_IN) allInPanel.Show();
  // Someone who has just packed sends no chips, whatever the amount passed in.
  if (IsInHand(state)) MoveChipsToPotAnimation(lastBetAmount);
  if (state == PlayerState::PACKED) UpdateToPackState();
}

void SeatView::MoveChipsToPotAnimation(int64_t betAmount) {
  Log("[{0}] Boot money animation from seatNo = {1} betAmount = {2}", "SeatView/MoveChipsToPotAnimation", GetSeatNo(),
      betAmount);
  MoveChipsFromSeat(betAmount, kMainPot, kChipFlightSeconds);
}

void SeatView::MoveChipsToDealerHandsAnimation(int64_t tipAmount) {
  Log("[{0}] Dealer Tip animation from seatNo = {1}", "SeatView/MoveChipsToDealerHandsAnimation", GetSeatNo());
  MoveChipsFromSeat(tipAmount, kDealerHands, kTipFlightSeconds);
}

void SeatView::UpdateViewToSideShowWon(const TeenPattiCardData& cards) {
  ShowTeenpattiCards(cards);
  // Has to follow ShowTeenpattiCards, which stops this routine and would cancel the timer just
  // set.
  cardsTurningBack_ = Invoke(4.0, [this] { ResetCards(); });
}

void SeatView::UpdateViewToSideShowLost(const TeenPattiCardData& cards) {
  UpdatePlayerData();
  ShowTeenpattiCards(cards);
  // The record is renewed at once, but the packed look waits three seconds, and until then the
  // hand's description stays up.
  Invoke(3.0, [this] { UpdateToPackState(); });
}

void SeatView::UpdateViewToSideShowPack() {
  UpdatePlayerData();
  UpdateToPackState();
}

void SeatView::ClickOnSeat() {
  AudioManager::Instance().OnButtonClick();
  Log("[{0}] Clicked on seat : {1}", "SeatView", GetSeatNo());
  seatController_.HandleSeatClick(*this);
}

void SeatView::OnGiftButtonClicked() {
  Log("On Gift clicked");
  AudioManager::Instance().OnButtonClick();
  if (seatController_.IsPlayerSitting()) seatController_.SetGiftReceiver(GetSeatNo());
}

}  // namespace velmora
