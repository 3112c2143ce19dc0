// SeatController: the seats from the boot to the pay-out.

#include "startup/audio/AudioManager.h"
#include "table/TableScene.h"
#include "table/hud/TableController.h"
#include "table/seats/SeatController.h"
#include "table/session/GameController.h"

namespace velmora {

// Looks at the flag once per fixed step and returns without waiting if it is already clear.
// Whoever sets it through SetRoundStartAnimation must clear it again, or the flows that wait here
// never go on. The tag is taken by value because the coroutine can outlive the caller's string.
Task<> SeatController::WaitForAnimationOver(std::string logTag) {
  const auto logStatus = [&] {
    Log("[{0}] Wait For Animation Over called, round start animation = {1}", logTag, isRoundStartAnimationPlaying_);
  };
  logStatus();
  while (isRoundStartAnimationPlaying_) co_await FixedStep();
  logStatus();
}

void SeatController::UpdateSeatsToSitting() {
  EndTurns();
  for (SeatView& seat : Seats()) {
    if (IsMe(seat.GetPlayerId())) {
      GetPlayerSeatView().SetSittingView();
    } else {
      seat.UpdatePlayerDataForSitting();
    }
  }
}

void SeatController::SetDealer(const std::string& playerId) {
  Log("[{0}] : Set Dealer seat = {1} , mySeatId = {2}", "SeatController/SetDealer", playerId, GetMyPlayerSeatNo());
  if (IsMe(playerId)) {
    GetPlayerSeatView().SetDealerSeat(true);
  } else if (SeatView* seat = GetSeatView(playerId)) {
    seat->SetDealerSeat(true);
  }
}

void SeatController::CollectBootMoneyAnimation() {
  Log("[{0}] CollectBootMoneyAnimation", "SeatController");
  const int64_t bootAmount = scene_.tableController.GetTableInfo().boot_amount;
  // The seats still hold the records from before the round, in which its players are sitting.
  for (SeatView& seat : Seats()) {
    // Refreshing a seat before this call would make its player read as PLAYING, and no boot would
    // fly from it. A seat without a player reads as STANDING and sends nothing.
    if (seat.GetPlayerState() == PlayerState::SITTING) seat.MoveChipsToPotAnimation(bootAmount);
  }
}

Task<> SeatController::DealCards() {
  AudioManager::Instance().OnCardsDistribution();
  scene_.tableController.GetDealer().DealCards(seatsParentView.GetHandSize());
  co_await Seconds(0.5);
  // A copy, since people come and go during the deal.
  for (const auto& [playerId, player] : PlayerDataMap(playersDataList_)) {
    if (!IsInHand(player.player_model.player_state)) continue;
    co_await Seconds(0.1);
    // The seat is looked up after the pause, not taken from the copy, so a player who has lost
    // their seat by now is skipped.
    if (SeatView* seat = GetSeatView(playerId)) seat->DealCards();
  }
}

void SeatController::SetSeatsToPlayState() {
  Log("[{0}] Set Seats To Play State", "SeatController/SetSeatsToPlayState");
  for (const auto& [playerId, player] : playersDataList_) {
    // Depends on the order in which PlayerState declares its values, as
    // UpdateToPlayStateFromSitting in SeatView does. A new state has to be placed with both tests
    // in mind.
    if (player.player_model.player_state < PlayerState::PLAYING) continue;
    if (IsMe(playerId)) {
      GetPlayerSeatView().FirstTimeSetPlayStateUI();
    } else if (SeatView* seat = GetSeatView(playerId)) {
      seat->ChangeViewToPlayState();
    }
  }
}

void SeatController::FetchCardDetails() {
  Log("[{0}] : Called", "SeatController/FetchCardDetails");
  scene_.gameController.SendSeeCards();
}

void SeatController::SetupMyPlayerCards(const TeenPattiCardData& cards) {
  const PlayerData* me = GetPlayerData(GetMyPlayerId());
  // Cards that arrive while the record still says unseen are dropped, not kept for later.
  if (me && me->player_game_data.is_cards_seen) ShowTeenPattiMyPlayerCards(cards);
}

void SeatController::SetPlayerCardSeenStatus(int seatNo) {
  if (SeatView* seat = ExpectSeatView(seatNo)) seat->UpdatePlayerCardSeenStatus();
}

void SeatController::HandlePlayedTurn(const TpTurnPlayedModel& turn) { scene_.gameController.SendTurnData(turn); }

void SeatController::HandlePlayedTurn(const PPTurnPlayedModel& turn) { scene_.gameController.SendTurnData(turn); }

// Both side-show calls are needed. DiscardSideShow returns at once when no choice is open, and
// EndSideShow alone would leave the choice's flag set and its prompt on the info panel.
void SeatController::EndTurns() {
  DiscardSideShow();
  EndSideShow();
  GetPlayerSeatView().seeCardsBtn.Hide();
  for (SeatView& seat : Seats()) seat.timerImage.Stop();
}

void SeatController::ShowPlayersCardsAtGameOver(const TeenPattiCardMap& hands) {
  Log("[{0}] : Show Players Cards At GameOver", "SeatController/ShowPlayersCardsAtGameOver");
  PlayerSeatView& mySeat = GetPlayerSeatView();
  for (const auto& [playerId, cards] : hands) {
    SeatView* seat = ExpectSeatView(playerId);
    if (!seat) continue;
    if (!IsMe(playerId)) {
      seat->ShowTeenpattiCards(cards);
    } else if (seatsParentView.GetTableType() != TableType::VARIATION && mySeat.IsHandFaceUp()) {
      mySeat.SetHandInfo(cards.best_hand_info);
    } else {
      mySeat.ShowCardsAtGameOverState(cards);
    }
  }
}

void SeatController::ShowCardsAtGameOverPoker(const PokerCardMap& hands) {
  Log("[{0}] : Show Players Cards At GameOver", "SeatController/ShowCardsAtGameOverPoker");
  for (const auto& [playerId, cards] : hands) {
    SeatView* seat = ExpectSeatView(playerId);
    if (!seat) continue;
    if (!IsMe(playerId)) {
      seat->ShowPokerCards(cards);
    } else if (GetPlayingPlayerCount() >= 2) {
      GetPlayerSeatView().ShowBestHand(cards);
    }
  }
}

// Pays the pots out one after another, with the winners of one pot starting together. The pots are
// taken by value because the coroutine needs them after its first wait.
Task<> SeatController::GameOverAnimation(std::vector<PotWinnerData> pots, int64_t totalPotAmount) {
  Log("[{0}] : Game Over Animation called", "SeatController/GameOverAnimation");
  TableView& tableView = scene_.tableController.tableView;
  // A negative total counts as zero, which also keeps the upper bound of the clamp below from
  // falling under its lower one.
  int64_t remainder = std::max<int64_t>(totalPotAmount, 0);
  tableView.UpdateMainPotValue(remainder);
  co_await Seconds(1.7);
  for (const PotWinnerData& pot : pots) {
    for (const auto& [playerId, winner] : pot.winners_list) {
      if (SeatView* seat = ExpectSeatView(playerId)) {
        if (IsMe(playerId)) AudioManager::Instance().OnRoundwin();
        seat->UpdateSeatToWinState(winner);
      }
      // Never takes more than is left, so the pot cannot show a negative value. With 1000 in the
      // pot and wins of 700 and 500 it shows 1000, 300 and then 0. A winner without a seat still
      // reduces it.
      remainder -= std::clamp<int64_t>(winner.c_won, 0, remainder);
      tableView.UpdateMainPotValue(remainder);
    }
    co_await Seconds(0.5);
  }
  co_await Seconds(1.0);
  tableView.UpdateMainPotValue(0);
  tableView.ShowMainPot(false);
  // A loser's chips change too, when part of a bet was not matched and has come back.
  for (SeatView& seat : Seats()) {
    // The copy is renewed first, since UpdateRemainingBuyIn shows the amount held in that copy.
    seat.UpdatePlayerData();
    seat.UpdateRemainingBuyIn();
  }
}

}  // namespace velmora
