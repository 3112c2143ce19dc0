/*
 * Turns the battle's messages into calls on the table view: they start or stop the countdown,
 * redraw or hide the pots and write an activity line. A join snapshot is sorted by its game state
 * and shares steps with the live messages, so a latecomer is led into the same display. The
 * player's own requests go the other way, to the game controller reached through the scene. The
 * way back to the Menu clears the match's state before the scene is loaded.
 */
#include "battle/table/BattleTableController.h"

#include "battle/Phrase.h"
#include "battle/entry/BattleManager.h"
#include "battle/seats/BattleSeatController.h"
#include "battle/session/BattleGameController.h"
#include "core/config/AppPrefs.h"
#include "core/navigation/GameSceneConfig.h"
#include "core/navigation/LoadingManager.h"
#include "core/navigation/OpenSceneManager.h"
#include "core/state/CustomGameManager.h"

namespace velmora::Battle {

void BattleTableController::HandleTableJoinData(const TableJoinData& snapshot) {
  const GameModel& game = snapshot.game_model;
  Log("[{0}] Handling Table Join Data, GameState : {1}", "BattleTableController/HandleTableJoinData", game.game_state);
  switch (game.game_state) {
    case GameState::PLAY:
      LogWarning("HandleTableJoinData: Case Play");
      // A player who joins during play gets the countdown and the ARRANGE line. The view ignores a
      // start time of 0 or less, and then only the line appears.
      StartArranging(snapshot.tp_battle_data.turn_start_time);
      break;
    case GameState::READY:
      LogWarning("HandleTableJoinData: Case Ready");
      battleTableView.StartGameReadyTimer(game.start_time);
      break;
    case GameState::WAITING:
      LogWarning("HandleTableJoinData: Case Waiting");
      HandleGameWaitingData();
      break;
    default: BackToMainMenu(CustomGameManager::Instance().currentMatchId);
  }
  // Kept out of the switch so that the states share it. It picks a dealer at random and opens the
  // rules, so it belongs to joining and not to each later message.
  battleTableView.SetTableView();
}

void BattleTableController::HandleGameWaitingData() {
  battleTableView.potView.HideAllPots();
  battleTableView.SetGameWaiting();
}

void BattleTableController::HandleGameReadyData(int64_t startTime) {
  battleTableView.potView.HideAllPots();
  battleTableView.StartGameReadyTimer(startTime);
}

void BattleTableController::HandleGamePlayData(const TGamePlayData& deal) {
  Log("[{0}] : Start Round", "BattleTableController/HandleGamePlayData");
  StartArranging(deal.turn_start_time);
  ShowPots(deal.pots);
  // Whoever sat down before the deal gets no further snapshot that would bring the button.
  ShowTipButton();
}

void BattleTableController::StartArranging(int64_t turnStartTime) {
  battleTableView.StartGameTurnTimer(turnStartTime);
  UpdatePlayerActivity(Phrase("ARRANGE"));
}

void BattleTableController::HandleRoundOverData(const TRoundOverData& result) {
  Log("[{0}] : Round Over Data", "BattleTableController/HandleRoundOverData");
  ShowPots(result.pots);
}

void BattleTableController::ShowTipButton() {
  // Relies on the order of PlayerState: SITTING and the states before it hide the button, and
  // those after it show it.
  GetDealer().tipButton.SetVisible(scene_.seatController.GetMyPlayerState() > PlayerState::SITTING);
}

void BattleTableController::SendDealerTipMessage() { scene_.gameController.SendDealerTipMessage(); }

void BattleTableController::OpenTableInfoPanel() {
  popupView.ShowPopup(Popup::TABLE_INFO);
  popupView.tableInfoView.SetTableDescriptionForTeenPattiBattle(scene_.gameController.tableDescription);
}

void BattleTableController::ShowHowToPlay() {
  if (scene_.seatController.GetPlayerSeatView().myPlayState.IsVisible()) return popupView.ShowPopup(Popup::HOW_TO_PLAY);
  battleTableView.teenpattiHowToPlay.Show();
}

void BattleTableController::ExitGame() { scene_.gameController.LeaveThisMatch(true); }

void BattleTableController::BackToMainMenu(const std::string& matchId) {
  auto& game = CustomGameManager::Instance();
  // The stored key, the processing flag and the match's data are cleared before the scene changes,
  // so the Menu does not start with them still set. The method is static and goes through
  // singletons, so it can be called without a table controller.
  AppPrefs::DeleteKey(AppPrefs::is_in_battle);
  game.doProcessMatchState = false;
  game.CleanMatchData(matchId);
  BattleManager::Instance().openBattlePopup = true;
  LoadingManager::Instance().ShowLoadingPanel({}, LoadingManager::FULL);
  OpenSceneManager::Instance().LoadScene(GameSceneConfig::MenuScene);
}

}  // namespace velmora::Battle
