/*
 * Keeps a small widget in step with a second joined table and carries out the move to it.
 * SetOtherTableView picks the table to show; while there is one, Update drains matchStateQueue2
 * and HandleRecievedData turns a few opcodes into a label and a turn animation. A click asks for
 * the other match to be refreshed, and the scene changes once a FetchGameState request has been
 * sent. Results for the current table are filtered out, as GameController handles those.
 */
#include "table/session/OtherTableController.h"

#include "common/table/SeatData.h"
#include "core/navigation/LoadingManager.h"
#include "core/navigation/OpenSceneManager.h"
#include "core/session/ClientErrors.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "table/hud/TableController.h"

namespace velmora {
namespace {

CustomGameManager& Game() { return CustomGameManager::Instance(); }

/// What is sent to the current table is `GameController`'s business.
bool IsForOtherTable(const MatchDataSendEventArgs& sent) {
  // With "A" current, a result for "B" passes and one for "A" does not. With no current table
  // nothing passes, since there is no table it could be other than.
  return !Game().currentMatchId.empty() && sent.matchId != Game().currentMatchId;
}

}  // namespace

void OtherTableController::OnEnable() {
  auto& channel = HalvexSessionManager::Instance().gameMatchHandler;
  Listen(channel.OnMatchDataSendSuccess, &OtherTableController::OnMatchDataSendSuccess);
  Listen(channel.OnMatchDataSendFailure, &OtherTableController::OnMatchDataSendFailure);
}

// Without another table the widget goes idle, even if it was idle before. The early return applies
// when the same match is still on show, and then neither other_ nor the widget is touched.
void OtherTableController::SetOtherTableView() {
  LogWarning("[{0}] : Setting other table view Count : {1}", "OtherTableController/SetOtherTableView",
             Game().matchesInfo.size());
  const auto other = Game().GetOtherMatchInfo(Game().currentMatchId);
  // A repeated snapshot must not put an older state in place of "Turn".
  if (other && other_ && other->matchId == other_->matchId) return;

  other_ = other;
  if (other_) {
    otherTableView.SetActiveMode(*other_);
  } else {
    otherTableView.SetIdleMode();
  }
}

void OtherTableController::Update() {
  if (!other_) return;
  DrainMatchStates(Game().matchStateQueue2, [this](const link::MatchState& message) { HandleRecievedData(message); });
}

// Messages for a joined table that is not on show are still taken from the queue, but they do not
// alter the label or the animation.
void OtherTableController::HandleRecievedData(const link::MatchState& message) {
  constexpr auto kTag = "OtherController/HandleRecievedData";
  // The queue may still hold the last words of a table that has been left.
  if (!Game().matchIdsList.contains(message.match_id)) return;
  // Worked out anew for each message, because LeftCurrentMatch and MatchTerminate can empty or
  // replace other_.
  const bool isOnShow = other_ && message.match_id == other_->matchId;

  switch (message.opcode) {
    case ClientMatchOpcodes::StandUpCallback:
      if (!isOnShow) break;
      Log("[{0}] : ClientMatchOpcodes = StandUpCallback", "OtherController/StandUpCallback");
      // Kept in other_ as well as on the widget, because the Turn case reads it later: after a
      // stand-up, the next Turn leaves the standing label in place instead of writing "Playing".
      other_->playerState = PlayerState::STANDING;
      otherTableView.SetPlayerState(ToString(other_->playerState));
      otherTableView.StopTurnAnimation();
      break;
    case ClientMatchOpcodes::Turn:
      if (!isOnShow) break;
      Log("[{0}] : ClientMatchOpcodes = TurnData", kTag);
      if (other_->playerState != PlayerState::STANDING) otherTableView.SetPlayerState("Playing");
      otherTableView.StopTurnAnimation();
      break;
    case ClientMatchOpcodes::MyTurn:
      if (!isOnShow) break;
      Log("[{0}] : ClientMatchOpcodes = MyTurnData", kTag);
      // Goes to the widget alone; other_->playerState stays as it was, so the next Turn can put
      // "Playing" back.
      otherTableView.SetPlayerState("Turn");
      otherTableView.StartTurnAnimation();
      break;
    case ClientMatchOpcodes::LeftCurrentMatch: {
      Log("[{0}] : ClientMatchOpcodes.LeftCurrentMatch", kTag);
      // Parsed before other_ is emptied, so a malformed body changes nothing. Once it is empty,
      // Update leaves the queue alone until SetOtherTableView finds a table again.
      const auto left = FromJson<LeftMatchData>(message.body);
      other_.reset();
      HalvexSessionManager::Instance().gameMatchHandler.LeaveMatch(left.match_id, left.openLobby);
      break;
    }
    case ClientMatchOpcodes::MatchTerminate:
      Log("[{0}] : ClientMatchOpcodes.MatchTerminate", kTag);
      // The match data goes first, because SetOtherTableView looks through the matches that
      // remain. If it still found the ended one, its early return would keep that table on show.
      Game().CleanMatchData(message.match_id);
      if (isOnShow) otherTableView.StopTurnAnimation();
      SetOtherTableView();
      break;
    default: break;
  }
}

// The player's state at the present table is saved before the refresh is requested. The scene does
// not change here but in OnMatchDataSendSuccess.
void OtherTableController::HandleOtherTableClick(const std::string& matchId) {
  if (matchId.empty()) return otherTableView.OpenMenuCanvas();

  Log("[{0}] : Trying to re-join the match with Id : {1}", "OtherTableController/CheckForOtherTable", matchId);
  Game().AddCurrentMatchPlayerState(scene_.tableController.GetMyPlayerState());
  LoadingManager::Instance().ShowLoadingPanel("Joining Game..", LoadingManager::FULL);
  HalvexSessionManager::Instance().RefreshMatchState(matchId);
}

void OtherTableController::OnMatchDataSendSuccess(const MatchDataSendEventArgs& sent) {
  if (!IsForOtherTable(sent) || sent.opcode != ServerMatchOpcodes::FetchGameState) return;

  Log("[{0}] : OnMatchDataSendSuccess with Opcode : {1}, and data : {2}", "OtherTableController/OnMatchDataSendSuccess",
      "ServerMatchOpcodes.FetchGameState", sent.data);
  // Must follow the check above, which compares the event with the old current id. From here on
  // the table just left is the other one.
  Game().currentMatchId = sent.data;
  Game().doProcessMatchState = false;
  Game().isChangingScene = true;
  // What the old table has said since the last frame must not be played at the new one.
  std::ranges::move(Game().matchStateQueue, std::back_inserter(Game().matchStateQueue2));
  // Moving the elements out does not shorten the queue, so it is emptied by hand. With 2 messages
  // here and 3 in the second queue, the result is 0 and 5, the moved ones last.
  Game().matchStateQueue.clear();
  // Stops Update from draining the second queue, so the messages just moved there wait for the new
  // scene.
  other_.reset();
  Log("[{0}] : Opening Game Scene from Game Scene", "OtherTableController/LoadGameScene");
  OpenSceneManager::Instance().LoadScene(GameSceneConfig::GameScene);
}

// The current match and both queues stay untouched, so the player remains at this table and the
// error, if there is one, is reported.
void OtherTableController::OnMatchDataSendFailure(const MatchDataSendEventArgs& sent) {
  if (!IsForOtherTable(sent)) return;

  if (sent.opcode == ServerMatchOpcodes::FetchGameState) {
    Log("[{0}] : OnMatchDataSendFailure with Opcode : {1}, and data : {2}", "GameController/OnMatchDataSendFailure",
        "OtherTableController.FetchGameState", sent.data);
  }
  if (sent.inError) HandleErrors(sent.inError, "OtherTableController/OnMatchDataSendFailure", ErrorWording::Capitals);
}

}  // namespace velmora
