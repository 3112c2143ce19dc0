/*
 * Carries each turn message to the pot, the seats, the activity log and the action bar of the game
 * it belongs to. The public handlers feed two shared templates, and the type of the turn record
 * picks the bar and the log entry. Both templates hand their work to ApplyOrPark, which runs it at
 * once or queues it while the deal is animated. The work closes the turn just played before it
 * opens the next, and stores the last player's record before any seat is told that the turn is
 * over.
 */
#include "table/rounds/TurnController.h"

#include "table/TableScene.h"
#include "table/controls/PlayerActionView.h"
#include "table/controls/PokerPlayerActionView.h"
#include "table/hud/ActivityLogController.h"
#include "table/hud/TableController.h"
#include "table/seats/SeatController.h"
#include "table/session/GameController.h"

namespace velmora {
namespace {

// The seat number that a turn record uses for no seat, both for the turn just played and for the
// next one.
constexpr int kNoSeat = -1;

// What differs between the three games, chosen by the type of their turn record.

PlayerActionView& BarOf(const TableScene& scene, const TeenpattiTurnData&) { return scene.teenPattiActionView; }
PlayerActionView& BarOf(const TableScene& scene, const PokerPattiTurnData&) { return scene.pokerPattiActionView; }
// Poker's bar has a type of its own, so code that serves all three games takes the result with
// auto&.
PokerPlayerActionView& BarOf(const TableScene& scene, const PokerTurnData&) { return scene.pokerPlayerActionView; }

void WriteActivity(ActivityLogController& log, const TeenpattiTurnData& turn) { log.UpdateTeenpattiActivity(turn); }
void WriteActivity(ActivityLogController& log, const PokerPattiTurnData& turn) { log.UpdatePokerpatiActivity(turn); }
void WriteActivity(ActivityLogController& log, const PokerTurnData& turn) { log.UpdatePokerTurnActivity(turn); }

template <class Turn>
constexpr bool kIsPoker = std::is_same_v<Turn, PokerTurnData>;

}  // namespace

template <class Turn>
void TurnController::HandleTurn(const Turn& turn, std::string_view logTag) {
  Log("[{0}] Turn Data Received", logTag);
  // The record is captured by copy, because a parked turn runs after the caller's message may be
  // gone.
  ApplyOrPark([this, turn] {
    const bool hasNextTurn = turn.next_turn_seat_no != kNoSeat;
    // At the three-card tables a turn that opens no other leads to a show, which has a line of its own.
    CloseLastTurn(turn, hasNextTurn || kIsPoker<Turn>);
    // With a next seat of 3, seat 3 starts its timer. With -1 no timer starts, and only Poker
    // writes a log entry for the turn just closed.
    if (hasNextTurn) UpdateViewForNextTurn(turn.next_turn_seat_no, turn.next_turn_timeout);
  });
}

template <class Turn, class TurnInfo>
void TurnController::HandleMyTurn(const MyTurnData<Turn, TurnInfo>& myTurn, std::string_view logTag) {
  Log("[{0}] My Turn Data Received", logTag);
  ApplyOrPark([this, turn = myTurn.turn_data, turnInfo = myTurn.player_turn_info] {
    CloseLastTurn(turn, true);
    // Tested after the closing, so that another player's parked turn is still shown when the local
    // player has stood up in the meantime.
    if (HasLeftHand()) return;
    UpdateViewForMyTurn(turn.next_turn_timeout, turn.next_turn_seat_no);
    // A turn that is offered again has been refused, and the chips that the bar took off were never paid.
    BarOf(scene_, turn).SetBuyInAmount();
    BarOf(scene_, turn).StartTurn(turnInfo);
  });
}

// The pot is updated in every case. Without a record of the last player only the seat is told,
// with a bet of 0, and neither the stored data nor the log changes.
template <class Turn>
void TurnController::CloseLastTurn(const Turn& turn, bool writesActivity) {
  scene_.tableController.UpdatePot(turn.pot_amount);
  if (!turn.last_player_data) {
    if (turn.last_seat_no != kNoSeat) UpdateViewOfLastTurn(turn.last_seat_no);
    return;
  }
  const PlayerModel& lastPlayer = turn.last_player_data->player_model;
  // The test must come before the update below, which overwrites the stored state that HasLeftHand
  // reads. A parked record from before the local player stood up would otherwise put them back
  // into the hand.
  if (scene_.seatController.IsMe(lastPlayer.player_id) && HasLeftHand()) return;
  // Stored before the views are touched, since ExpectSeatView finds a player's seat through the
  // seat number in the stored record.
  scene_.seatController.UpdatePlayerData(*turn.last_player_data);
  if (writesActivity) WriteActivity(scene_.activityLogController, turn);
  if (scene_.seatController.IsMe(lastPlayer.player_id)) {
    auto& bar = BarOf(scene_, turn);
    bar.StopTurn();
    bar.SetBuyInAmount();
    // The call is compiled for Poker's turn record only, so the bar of the three-card games needs
    // no such method.
    if constexpr (kIsPoker<Turn>) bar.UpdatePlayerState(lastPlayer.player_state);
  }
  UpdateViewOfLastTurn(*turn.last_player_data, turn.last_bet_amount);
}

void TurnController::HandleTeenpattiTurnData(const TeenpattiTurnData& turn) {
  HandleTurn(turn, "TurnController/HandleTeenpattiTurnData");
}

void TurnController::HandleTeenpattiMyTurnData(const TeenpattiMyTurnData& myTurn) {
  HandleMyTurn(myTurn, "TurnController/HandleMyTurnData");
}

void TurnController::HandlePokerPattiTurnData(const PokerPattiTurnData& turn) {
  HandleTurn(turn, "TurnController/HandlePokerPattiTurnData");
}

void TurnController::HandlePokerPattiMyTurnData(const PokerPattiMyTurnData& myTurn) {
  HandleMyTurn(myTurn, "TurnController/HandleMyTurnData");
}

void TurnController::HandlePokerTurnData(const PokerTurnData& turn) {
  HandleTurn(turn, "SeatController/HandlePokerTurnData");
}

void TurnController::HandlePokerMyTurnData(const PokerMyTurnData& myTurn) {
  HandleMyTurn(myTurn, "SeatController/HandlePokerMyTurnData");
}

// Stops the wait as well as emptying the queue, so that no wait from an old round is left to pick
// up turns parked later.
void TurnController::CleanData() {
  waiting_.Stop();
  parkedTurns_.clear();
}

// Relies on the order of PlayerState: each state up to and including SITTING counts as out of the
// hand.
bool TurnController::HasLeftHand() const { return scene_.seatController.GetMyPlayerState() <= PlayerState::SITTING; }

void TurnController::ApplyOrPark(std::function<void()> apply) {
  // Also behind turns that are still parked although the deal has just ended.
  if (!scene_.seatController.GetRoundStartAnimationStatus() && parkedTurns_.empty()) return apply();
  parkedTurns_.push_back(std::move(apply));
  // One wait serves the whole queue. Three turns that arrive during the deal make three entries
  // but start a single routine.
  if (!waiting_.IsRunning()) waiting_ = Run(ApplyParkedTurns());
}

Task<> TurnController::ApplyParkedTurns() {
  co_await scene_.seatController.WaitForAnimationOver("SeatController/WaitForAnimationOver");
  // The queue is taken before the state check, so the turns of a round that has ended are dropped.
  // Left in place, they would make ApplyOrPark park each later turn, since it does so while the
  // queue is not empty.
  const auto turns = std::exchange(parkedTurns_, {});
  if (scene_.gameController.gameModel.game_state != GameState::INPLAY) co_return;
  for (const auto& apply : turns) apply();
}

void TurnController::UpdateViewOfLastTurn(const PlayerData& lastPlayer, int64_t lastBetAmount) {
  Log("[{0}] Update View Of Last Turn Called", "SeatController/UpdateViewOfLastTurn");
  SeatController& seats = scene_.seatController;
  if (seats.IsMe(lastPlayer.player_model.player_id)) {
    seats.GetPlayerSeatView().StopTurnTimer();
    seats.GetPlayerSeatView().HandleTurnOver();
    seats.DiscardSideShow();
  } else if (SeatView* seat = seats.ExpectSeatView(lastPlayer.player_model.player_id)) {
    seat->SetTurnOverState(lastBetAmount);
  }
}

void TurnController::UpdateViewOfLastTurn(int lastSeatNo) {
  if (SeatView* seat = scene_.seatController.ExpectSeatView(lastSeatNo)) seat->SetTurnOverState(0);
}

void TurnController::UpdateViewForNextTurn(int seatNo, int64_t turnTimeOut) {
  Log("[{0}] Update View For NextTurn called, next turn seat no = {1}", "SeatController/UpdateViewForNextTurn", seatNo);
  if (SeatView* seat = scene_.seatController.ExpectSeatView(seatNo)) seat->StartTurn(turnTimeOut);
}

// The seat number is only logged. The local seat is reached through PlayerSeatView, which keeps
// its own reference to it.
void TurnController::UpdateViewForMyTurn(int64_t turnTimeOut, int seatNo) {
  Log("[{0}] Update View For MyTurn called, my seat no = {1}", "SeatController/UpdateViewForMyTurn", seatNo);
  scene_.seatController.GetPlayerSeatView().StartTurn(turnTimeOut);
}

}  // namespace velmora
