/*
 * Turns the server's deal, turn and card messages into what the seats, the local player's own
 * panel and the table's activity lines show. HandlePlayData opens the play and starts the deal
 * animation without waiting for it. After that, HandleMyTurn or HandleTurn closes the previous
 * turn, starts the next and ends in UpdateLastTurnActivity. HandleCardsUpdatedData keeps the own
 * panel in step with the cards already played.
 */
#include "battle/Phrase.h"
#include "battle/seats/BattleSeatController.h"
#include "battle/table/BattleTableController.h"
#include "platform/engine/Wait.h"
#include "startup/audio/AudioManager.h"
#include "startup/localization/Translated.h"

namespace velmora::Battle {
namespace {

constexpr double kShuffleSeconds = 0.5;
/// Half a hand is enough to show the deal.
constexpr int kDealPasses = 6;
// With four players playing, the deal takes 0.5 + 6 * 4 * 0.129, about 3.6 seconds.
constexpr double kSecondsPerCard = 0.129;

bool IsPlaying(const PlayerData& player) { return player.player_model.player_state == PlayerState::PLAYING; }

}  // namespace

void BattleSeatController::HandlePlayData(const TGamePlayData& deal) {
  Log("[{0}] : ", "BattleSeatController/HandlePlayData");
  // Goes first, as DealCards picks the players to deal to from this data.
  UpdatePlayerData(deal.player_data);
  Run(DealCards());
  battleMyPlayerSeatView.FirstTimeSetPlayStateUI();
  UpdateMyCards(deal.cards);
  SetSeatsToPlayState();
  SetDealer(deal.dealer_id);
  scene_.tableController.HandleGamePlayData(deal);
}

Task<> BattleSeatController::DealCards() {
  AudioManager::Instance().OnCardsDistribution();
  scene_.tableController.GetDealer().DealCards(kDealPasses);
  co_await Seconds(kShuffleSeconds);
  for (int pass = 0; pass < kDealPasses; ++pass) {
    // A copy, since players may come and go between two cards.
    for (const auto& [id, player] : PlayerDataMap(playersDataList_)) {
      // Looked up for each card, since the player may have left during the last wait. The state
      // comes from the copy, so a change of it counts from the next pass.
      BattleSeatView* seat = GetSeatView(id);
      if (!seat || !IsPlaying(player)) continue;
      seat->DealACard();
      co_await Seconds(kSecondsPerCard);
    }
  }
}

void BattleSeatController::SetSeatsToPlayState() {
  Log("[{0}] Set Seats To Play State", "SeatController/SetSeatsToPlayState");
  for (BattleSeatView& seat : battleSeatsParentView.seats) seat.ChangeViewToPlayState();
}

void BattleSeatController::HandleMyTurn(const BattleTurnData& turn) {
  Log("[{0}] My Turn, seat no = {1}", "BattleSeatController/HandleMyTurn", turn.curr_s_no);
  scene_.tableController.UpdateTableActivity({});
  if (BattleSeatView* last = GetSeatView(turn.last_s_no)) last->SetTurnOverState(turn);
  battleMyPlayerSeatView.StartTurn(turn.turn_time, turn.curr_round_no);
  UpdateLastTurnActivity(turn);
}

void BattleSeatController::HandleTurn(const BattleTurnData& turn) {
  Log("[{0}] Next turn seat no = {1}", "BattleSeatController/HandleTurn", turn.curr_s_no);
  scene_.tableController.UpdateTableActivity({});
  if (turn.last_s_no != kNoSeat) {
    battleMyPlayerSeatView.StopTurnTimer();
    // The local player's turn is closed on the own panel, another player's on their seat: if seat
    // 2 is ours, last_s_no 2 marks the panel as played, and last_s_no 3 goes to SetTurnOverState.
    if (turn.last_s_no == GetMyPlayerSeatNo()) {
      battleMyPlayerSeatView.hasPlayedTurnCards.SetOn(true);
      battleMyPlayerSeatView.ShowHandInfo(turn.last_hand);
    } else if (BattleSeatView* last = GetSeatView(turn.last_s_no)) {
      last->SetTurnOverState(turn);
    }
  }
  if (BattleSeatView* current = GetSeatView(turn.curr_s_no)) {
    current->StartTurn(turn.turn_time, turn.curr_round_no);
    // Comes before UpdateLastTurnActivity, which reports through the same call unless the last
    // player is unknown or the hand is empty.
    scene_.tableController.UpdatePlayerActivity(Phrase("OTHER_TURN"));
  }
  UpdateLastTurnActivity(turn);
}

void BattleSeatController::UpdateLastTurnActivity(const BattleTurnData& turn) {
  if (turn.last_s_no == kNoSeat) return scene_.tableController.UpdatePlayerActivity(Phrase("ROUND_STARTED"));
  const PlayerData* player = GetPlayerData(turn.last_s_no);
  if (!player || turn.last_hand.empty()) return;
  scene_.tableController.UpdatePlayerActivity(
      Phrase("PLAYED", player->player_model.player_display_name, Translated(turn.last_hand)));
}

void BattleSeatController::HandleCardsUpdatedData(const BattleCardsUpdatedData& update) {
  Log("[{0}] : ", "BattleSeatController/HandleCardsUpdatedData");
  battleMyPlayerSeatView.SetTurnCards(update.played_cards);
  // A rest too small for another round is cleared away: with three cards to a round, nine are laid
  // out again, and none resets the panel.
  if (update.cards.size() >= kCardsPerRound) {
    UpdateMyCards(update.cards);
  } else {
    battleMyPlayerSeatView.ResetMyCards();
  }
}

}  // namespace velmora::Battle
