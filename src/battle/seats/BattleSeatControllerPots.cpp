/*
 * Plays out the end of a round or of the battle as routines that pause between steps. They store
 * the new player records first, since names and seats are looked up there, and then go through the
 * pots one by one. A round ends in ResetRound, the battle in the return to the main menu. SetSeats
 * stops a routine that is still waiting, and its remaining steps then do not happen.
 */
#include "battle/Phrase.h"
#include "battle/seats/BattleSeatController.h"
#include "battle/table/BattleTableController.h"
#include "core/state/CustomGameManager.h"
#include "platform/engine/Wait.h"

namespace velmora::Battle {
namespace {

constexpr double kSecondsPerPot = 0.5;
constexpr double kSecondsPerReplayedPot = 0.1;
constexpr double kRoundOverSeconds = 2.9;
constexpr double kGameOverSeconds = 4;

}  // namespace

// Takes the result by value, as the routine can outlive the reference that its handler was given.
Task<> BattleSeatController::EndRound(TRoundOverData result) {
  UpdatePlayerData(result.player_data);
  co_await PotDistribution(result.pot_winner_data, result.pots, false);
  ResetRound(result);
}

Task<> BattleSeatController::EndGame(TGameOverData result) {
  UpdatePlayerData(result.player_data);
  co_await PotDistribution(result.pot_winner_data, result.pots, true);
  BattleTableController::BackToMainMenu(CustomGameManager::Instance().currentMatchId);
}

Task<> BattleSeatController::ReplayRoundEnd(TRoundOverData result) {
  UpdatePlayerData(result.player_data);
  scene_.tableController.UpdateTableActivity(Phrase("ROUND_OVER"));
  for (const PotWinnerData& pot : result.pot_winner_data) {
    NameWinners(pot);
    co_await Seconds(kSecondsPerReplayedPot);
  }
  ResetRound(result);
}

// Shared by both endings; isGameOver picks the phrase and the last pause. Two pots take 2 * 0.5 +
// 2.9 = 3.9 seconds after a round, and 2 * 0.5 + 4 = 5 after the battle.
Task<> BattleSeatController::PotDistribution(std::vector<PotWinnerData> potWinnerData, PotMap pots, bool isGameOver) {
  BattleTableController& table = scene_.tableController;
  table.UpdateTableActivity(Phrase(isGameOver ? "GAME_OVER" : "ROUND_OVER"));
  table.battleTableView.potView.PayFromCurrentPot();
  for (const PotWinnerData& pot : potWinnerData) {
    CrownWinners(pot);
    NameWinners(pot);
    co_await Seconds(kSecondsPerPot);
  }
  table.ShowPots(pots);
  co_await Seconds(isGameOver ? kGameOverSeconds : kRoundOverSeconds);
}

void BattleSeatController::CrownWinners(const PotWinnerData& pot) {
  for (const auto& [id, win] : pot.winners_list) {
    BattleSeatView* seat = GetSeatView(id);
    if (!seat) continue;
    if (id == GetMyPlayerId()) {
      // The panel adds the sound, then passes the win to this same seat, so the other branch must
      // not run as well.
      battleMyPlayerSeatView.UpdateSeatToWinState(win);
    } else {
      seat->UpdateSeatToWinState(win);
    }
  }
}

void BattleSeatController::NameWinners(const PotWinnerData& pot) {
  std::string names;
  for (const auto& [id, win] : pot.winners_list) {
    // Each name is followed by a space, the last one too. A winner without a record is passed
    // over.
    if (const PlayerData* player = GetPlayerData(id)) names += player->player_model.player_display_name + " ";
  }
  scene_.tableController.UpdatePlayerActivity(Phrase("WON_ROUND", names));
}

void BattleSeatController::ResetRound(const TRoundOverData& result) {
  battleMyPlayerSeatView.hasPlayedTurnCards.SetOn(false);
  battleMyPlayerSeatView.ResetTurnCards();
  for (const auto& [key, model] : result.seat_models) {
    // The seat comes from the model's own number, not from the key, and an entry without a model
    // is skipped.
    BattleSeatView* seat = model ? GetSeatView(model->seat_no) : nullptr;
    if (!seat) continue;
    seat->ResetCards();
    seat->HideWinCrown();
  }
  if (result.next_round_no <= kLastRound) scene_.tableController.UpdateTableActivity(Phrase("NEW_ROUND"));
  // Has to follow ResetTurnCards, which would empty the slots that this fills.
  if (result.next_round_no == kLastRound) battleMyPlayerSeatView.PopulateLastTurnCards();
}

}  // namespace velmora::Battle
