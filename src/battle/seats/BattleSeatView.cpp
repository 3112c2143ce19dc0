/*
 * Draws one seat: its player or vacancy, the cards laid down, the turn timer and the winner's
 * crown. Of the player it keeps only what is in seatModel and asks the seat controller for the
 * rest each time, so seatModel has to be current before a redraw. StartTurn runs the ring, and
 * SetTurnOverState stops it and lays out what was played.
 */
#include "battle/seats/BattleSeatView.h"

#include "battle/seats/BattleSeatController.h"
#include "startup/audio/AudioManager.h"
#include "startup/clock/TimeManager.h"
#include "table/gifts/GiftController.h"

namespace velmora::Battle {
namespace {

constexpr double kCrownSeconds = 3;

}  // namespace

const PlayerData* BattleSeatView::GetPlayerData() const {
  if (seatModel.seat_state != SeatState::OCCUPIED) return nullptr;
  return scene_.seatController.GetPlayerData(seatModel.player_id);
}

PlayerState BattleSeatView::GetPlayerState() const {
  const PlayerData* player = GetPlayerData();
  // Without a player the state is STANDING, which spares callers a null check.
  return player ? player->player_model.player_state : PlayerState::STANDING;
}

void BattleSeatView::UpdateSeatView() {
  const PlayerData* player = GetPlayerData();
  if (!player) return UpdateEmptySeats();
  const PlayerModel& model = player->player_model;
  Log("[{0}] SeatNo = {1} player name = {2}", "BattleSeatView/UpdateViewFromEmptyToAnyState", GetSeatNo(),
      model.player_display_name);
  UpdatePlayerProfile(model.player_display_name, model.player_avatar_url, model.is_vip);
  ChangeViewToPlayState();
}

void BattleSeatView::UpdateEmptySeats() {
  // UpdateSeatView also arrives here for an occupied seat whose player is unknown; that seat keeps
  // its present look.
  if (seatModel.seat_state == SeatState::EMPTY) UpdateSeatToEmptyState();
}

void BattleSeatView::UpdateSeatToEmptyState() {
  Log("[{0}] SeatNo : {1}", "BattleSeatView/UpdateSeatToEmptyState", GetSeatNo());
  playStatePanel.Hide();
  ResetCards();
  ShowVacant(scene_.seatController.IsPlayerSitting(), {});
  // Nobody can be invited to a battle.
  if (scene_.seatController.IsPlayerSitting()) emptyIcon.SetSource("user");
}

void BattleSeatView::UpdatePlayerDataForSitting() {
  if (GetPlayerState() != PlayerState::SITTING) return;
  playStatePanel.Hide();
  // Not null here: without player data the state would be STANDING, and the method would have
  // returned.
  vipIcon.SetVisible(GetPlayerData()->player_model.is_vip);
}

void BattleSeatView::ChangeViewToPlayState() {
  // Relies on the order of PlayerState: only states past SITTING open the panel, and nothing here
  // closes it.
  if (GetPlayerState() > PlayerState::SITTING) playStatePanel.Show();
}

void BattleSeatView::UpdateSeatToWinState(const WinnerInfo& winnerInfo) {
  Log("[{0}] : Update Seat To WinState called", "SeatController/UpdateSeatToWinState");
  SetWinCrown();
  // A second win restarts the three seconds: with wins at 0 and 2, the crown goes at 5, where the
  // first countdown would have hidden it at 3.
  crownFading_.Stop();
  crownFading_ = Invoke(kCrownSeconds, [this] { HideWinCrown(); });
  MoveChipsFromPotToSeat(winnerInfo.c_won);
}

void BattleSeatView::DealACard() {
  AudioManager::Instance().OnCardsDistribution();
  Log("[{0}] Deal cards animation from seat view", "BattleSeatView");
  FlyCard();
}

void BattleSeatView::UpdateCardsInfo(const BattleCardsUpdatedData& played) {
  ShowCards(played.played_cards);
  ShowHandInfo(played.hand_info);
}

void BattleSeatView::ShowCards(const std::vector<int32_t>& cards) {
  // Fewer cards than a round takes leave the row as it is; ResetCards is what empties it.
  if (cards.size() >= kCardsPerRound) cardView.Lay(cards);
}

void BattleSeatView::ResetCards() {
  cardView.Lay({});
  handInfoPanel.Hide();
}

void BattleSeatView::StartTurn(int64_t turnTimeOut, int currRound) {
  // From kLastRound on, neither the sound nor the timer starts.
  if (currRound >= kLastRound) return;
  AudioManager::Instance().OnOtherPlayerTurn();
  StartTurnTimer(turnTimeOut, "StartTurnTimer", [this] {
    timerImage.Stop();
    Log("[BattleSeatView/UpdateTurnTimeOut] : Turn Over for seatId = {0}", GetSeatNo());
  });
}

void BattleSeatView::StartTurnTimer(int64_t turnTimeOut, std::string_view logTag, std::function<void()> onTimeOut) {
  timerImage.Start(turnTimeOut, logTag, std::move(onTimeOut));
  if (TimeManager::Instance().SecondsUntil(turnTimeOut) > 0) return;
  // Over already by our clock, yet open by the server's: an empty, silent ring marks the turn until it ends.
  timerImage.Stop();
  timerImage.Show();
}

void BattleSeatView::SetTurnOverState(const BattleTurnData& turn) {
  Log("[{0}] Stop Turn Called for seat no = {1}", "BattleSeatView/SetTurnOverState", GetSeatNo());
  timerImage.Stop();
  // Comes before the cards, since emptying the seat resets them: a player who has left still has
  // their last cards shown.
  if (!GetPlayerData()) UpdateSeatToEmptyState();
  if (!turn.last_cards) return;
  ShowCards(*turn.last_cards);
  ShowHandInfo(turn.last_hand);
}

void BattleSeatView::OnGiftButtonClicked() {
  Log("On Gift clicked");
  AudioManager::Instance().OnButtonClick();
  if (scene_.seatController.IsPlayerSitting()) scene_.giftController.SetGiftReceiver(GetSeatNo());
}

}  // namespace velmora::Battle
