/*
 * Moves the player between tables as a chain of requests and replies. A leave notes in
 * nextToJoinMatchId_ where to go, OnMatchLeaveSuccess takes that up, and the join it starts ends
 * in OnMatchJoinSuccess or OnMatchJoinFailure. A switch puts a queue of candidates in front of
 * this, which SwitchMatch works through one by one. Many branches turn on whether currentMatchId
 * is empty, for then there is no table on screen to stay at. Where no joined table remains either,
 * the way leads to the lobby.
 */
#include "table/session/TableNavigator.h"

#include <algorithm>
#include <utility>

#include "core/FBManager.h"
#include "core/navigation/LoadingManager.h"
#include "core/navigation/OpenSceneManager.h"
#include "core/session/ClientErrors.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "table/LobbyRequests.h"
#include "table/session/GameController.h"

namespace velmora {
namespace {

constexpr int kRejoinAttempts = 3;
constexpr double kRejoinPauseSeconds = 1;
// How many lists one SwitchTable may fetch before the player is taken back to a table that is
// still joined.
constexpr int kSwitchLists = 3;

CustomGameManager& Game() { return CustomGameManager::Instance(); }
HalvexSessionManager& Session() { return HalvexSessionManager::Instance(); }
LoadingManager& Loading() { return LoadingManager::Instance(); }

/// False between leaving a table and joining the next.
bool IsAtTable() { return !Game().currentMatchId.empty(); }

/// While a join runs, the table on screen counts as a second one. If the join fails, what it said meanwhile is due.
void ReclaimMessagesOfCurrentTable() {
  const auto isCurrent = [](const link::MatchState& message) { return message.match_id == Game().currentMatchId; };
  // Copied before they are erased, or they would be lost. They go behind what the first queue
  // already holds, in their old order.
  std::ranges::copy_if(Game().matchStateQueue2, std::back_inserter(Game().matchStateQueue), isCurrent);
  std::erase_if(Game().matchStateQueue2, isCurrent);
}

}  // namespace

void TableNavigator::OnEnable() {
  auto& channel = Session().gameMatchHandler;
  Listen(channel.OnGetSwitchableMatchesSuccess, &TableNavigator::OnGetSwitchableMatchesSuccess);
  Listen(channel.OnGetSwitchableMatchesFailure,
         [this](const ClientErrorEventArgs& failure) { OnGetSwitchableMatchesFailure(failure.inError); });
  Listen(channel.OnMatchJoinSuccess, &TableNavigator::OnMatchJoinSuccess);
  Listen(channel.OnMatchJoinFailure, &TableNavigator::OnMatchJoinFailure);
  Listen(channel.OnMatchLeaveSuccess, &TableNavigator::OnMatchLeaveSuccess);
  Listen(channel.OnMatchLeaveFailure, [](const ClientErrorEventArgs& failure) {
    Log("[{0}] : MatchLeaveError = {1}", "GameController/OnMatchLeaveFailure", failure.inError);
    LoadLobby();
  });
  // A table that is created from the table list is joined at once, as in the Menu.
  Listen(channel.OnMatchCreateSuccess,
         [this](const RpcEventArgs& reply) { JoinMatch(FromJson<MatchId>(reply.rpc.payload).match_id, false); });
  Listen(channel.OnMatchCreateFailure, [](const ClientErrorEventArgs& failure) {
    HandleErrors(failure.inError, "GameController/OnMatchCreateFailure", ErrorWording::BriefWithCauses);
  });
}

void TableNavigator::LoadGameScene() {
  Log("[{0}] : Reloading Game Scene from Game Scene", "LoadGameScene");
  OpenSceneManager::Instance().LoadScene(GameSceneConfig::GameScene);
}

void TableNavigator::LoadLobby() {
  Game().doOpenLobby = true;
  OpenSceneManager::Instance().LoadScene(GameSceneConfig::MenuScene);
}

// The request travels over the match in gameModel, while the payload names the table to leave. The
// two ids may differ.
void TableNavigator::LeaveThisMatch(const std::string& matchId, bool backToLobby) {
  Log("[{0}] : Leaving match with matchID = {1}", "GameController/LeaveCurrentMatch", matchId);
  Session().gameMatchHandler.SendMatchData(scene_.gameController.gameModel.match_id,
                                           ToJson(LeftMatchData{.match_id = matchId, .openLobby = backToLobby}),
                                           ServerMatchOpcodes::LeaveCurrentMatch);
}

void TableNavigator::AcceptedJoinMatch(const std::string& matchId) {
  // Both fields must be set before the leave is sent, since OnMatchLeaveSuccess decides by them.
  acceptingFriendJoinRequest_ = true;
  nextToJoinMatchId_ = matchId;
  LeaveThisMatch(Game().currentMatchId, false);
}

// Both notes are taken with std::exchange, so that they steer one leave and not the next. An
// accepted friend request joins without the switch flag. A candidate from SwitchMatch, say "m2",
// becomes JoinMatch("m2", true). With no table noted, openLobby decides between the lobby and
// another joined table.
void TableNavigator::OnMatchLeaveSuccess(const MatchLeaveEventArgs& leave) {
  constexpr auto kTag = "GameController/OnMatchLeaveSuccess";
  Game().CleanMatchData(leave.matchId);
  Log("[{0}] : Left the match with matchID = {1} successfully.", kTag, leave.matchId);

  const std::string next = std::exchange(nextToJoinMatchId_, {});
  if (std::exchange(acceptingFriendJoinRequest_, false)) {
    JoinMatch(next, false);
  } else if (!next.empty()) {
    Log("[{0}] : Now Joining new matchId = {1}.", kTag, next);
    JoinMatch(next, true);
  } else if (leave.openLobby) {
    LoadLobby();
  } else {
    RejoinOtherTable();
  }
}

void TableNavigator::OnMatchTerminate() {
  // Message processing is turned off before the table's data goes.
  Game().SetProcessMatchState(false, "GC/MatchTerminate");
  Game().CleanMatchData(Game().currentMatchId);
  if (Game().matchIdsList.empty()) return LoadLobby();

  const std::string next = *Game().matchIdsList.begin();
  Log("[{0}] : Now Joining other matchId = {1}.", "GameController/MatchTerminate", next);
  JoinMatch(next, false);
}

void TableNavigator::JoinMatch(const std::string& matchId, bool doSwitch) {
  // Kept for OnMatchJoinFailure, which needs the id to drop a table that no longer exists.
  joiningMatchId_ = matchId;
  Session().gameMatchHandler.JoinMatch(matchId, doSwitch);
}

void TableNavigator::OnMatchJoinSuccess(const MatchJoinEventArgs& join) {
  Log("[{0}] : Joined MatchId : {1}, MatchLabel : {2}", "GameController/OnMatchJoinSuccess", join.match.match_id,
      join.match.label);
  Game().AdoptJoinedMatch(join.match);
  // The switch has reached its goal, so the remaining candidates are dropped before the scene
  // reloads.
  switchableMatchIds_.clear();
  switchingMatches_ = false;
  scene_.lobby.HideTableList.Raise();
  Game().isChangingScene = true;
  LoadGameScene();
}

void TableNavigator::OnMatchJoinFailure(const MatchJoinErrorEventArgs& failure) {
  LogClientException(failure.inError, "GameController/OnMatchJoinFailure");
  const JoinRefusal refusal = JoinRefusalOf(failure.inError);
  // Taken before the first return, so that no id is left over for a later failure to pick up.
  const std::string askedFor = std::exchange(joiningMatchId_, {});

  if (refusal == JoinRefusal::SocketNotConnected) {
    // A new connection is only worth the wait if there is a joined table to come back to.
    if (Game().matchIdsList.empty()) return LoadLobby();
    Run(Session().Reconnect());
    return;
  }
  // The old table has been left and this candidate refused, so the next one is tried at once.
  if (switchingMatches_ && failure.showMatchesPanel && !IsAtTable()) {
    Loading().SetLoadingText("switching table..");
    return SwitchMatch();
  }

  // Checked ahead of the kinds of refusal: during a switch the error's own message is shown,
  // whatever the cause.
  if (switchingMatches_) {
    Loading().FinishWith(failure.inError.Message());
  } else if (refusal == JoinRefusal::MatchNotFound) {
    // Only a table that still counts as joined has data to clean up.
    if (Game().matchIdsList.contains(askedFor)) Game().CleanMatchData(askedFor);
    Loading().FinishWith("Table is no longer available.");
  } else if (refusal == JoinRefusal::NotAllowed) {
    Loading().FinishWith("You are not allowed to join this table.");
  } else if (refusal == JoinRefusal::VipOnly) {
    Loading().FinishWith("you can't join a vip table as you are not a vip memeber.");
  }

  if (IsAtTable()) {
    ReclaimMessagesOfCurrentTable();
  } else {
    RejoinOtherTable();
  }
}

void TableNavigator::RejoinOtherTable() {
  if (Game().matchIdsList.empty()) return LoadLobby();

  // A current table is kept. Otherwise the first joined one becomes current, and the log and the
  // join below both use it.
  if (!IsAtTable()) Game().currentMatchId = *Game().matchIdsList.begin();
  Log("[{0}] : Trying to re-join the match with Id : {1}", "GameController/RejoinOtherTable", Game().currentMatchId);
  Loading().ShowLoadingPanel("Joining Game..", LoadingManager::FULL);
  ReJoinMatch(Game().currentMatchId);
}

void TableNavigator::ReJoinMatch(const std::string& matchId) {
  // Ends a rejoin that is still running, so that two of them never compete.
  rejoin_.Stop();
  rejoin_ = Run(Rejoin(matchId));
}

// Makes up to three attempts, with a pause of one second before the second and the third. A lost
// connection is handed to Reconnect and ends the loop early, as does a table that is gone. The id
// is taken by value because the coroutine lives on after its caller, whose string may have changed
// by then.
Task<> TableNavigator::Rejoin(std::string matchId) {
  for (int attempt = 1; attempt <= kRejoinAttempts; ++attempt) {
    if (attempt > 1) co_await Seconds(kRejoinPauseSeconds);
    Game().SetProcessMatchState(false, "GC/Rejoin");
    if (!Session().IsConnectedToServer) {
      Run(Session().Reconnect());
      co_return;
    }

    Log("[{0}] : Trying to re-join match with id : {1}", "GameController/OnApplicationResume", matchId);
    Log("[{0}] : Joining match with matchID = {1}", "JoinMatch", matchId);
    Error error;
    try {
      const link::Match match = co_await Session()._Socket().JoinMatch(matchId);
      Log("[{0}] : Re-Joined MatchId : {1} and match label : {2}", "GameController/OnMatchJoinSuccess", match.match_id,
          match.label);
      Loading().ShowLoadingPanel({}, LoadingManager::FULL);
      // The snapshot replaces whatever has queued up meanwhile, but it names no wallet.
      Session().FetchUserProfile(false);
      // The scene reloads as soon as this has been sent.
      Session().RefreshMatchState(matchId);
      co_return;
    } catch (...) {
      // Carried out of the handler, so that the code below can choose between giving up and
      // another attempt.
      error = Error::Current();
    }

    LogClientException(error, "GameController/OnMatchRejoinJoinFailure");
    if (IsSocketNotConnected(error)) {
      Run(Session().Reconnect());
      co_return;
    }
    if (JoinRefusalOf(error) == JoinRefusal::MatchNotFound) {
      Game().CleanMatchData(matchId);
      // This starts a fresh Rejoin with three attempts of its own for another table, so the
      // present one has to end here.
      RejoinOtherTable();
      co_return;
    }
  }
  // Reached when the third attempt has failed too, for a reason other than the two above.
  LoadLobby();
}

void TableNavigator::SwitchTable() {
  // Each request by the player starts with a full allowance of lists. A refetch from SwitchMatch
  // skips this line and so uses the allowance up.
  listsFetched_ = 0;
  FetchSwitchableMatches();
}

void TableNavigator::FetchSwitchableMatches() {
  switchingMatches_ = true;
  ++listsFetched_;
  Loading().ShowLoadingPanel("Switching table..", LoadingManager::FULL);
  Session().gameMatchHandler.GetSwitchableMatches({.table_type = Game().GetTableType(),
                                                   .vip = Game().IsTableVip(),
                                                   .old_match_id = scene_.gameController.gameModel.match_id});
  FBManager::Instance().LogAppEvent("newTableClicked", std::nullopt,
                                    {{"fb_description", "User clicked on switch table in Game"}});
}

void TableNavigator::OnGetSwitchableMatchesSuccess(const RpcEventArgs& reply) {
  constexpr auto kTag = "GameController/OnGetSwitchableMatchesSuccess";
  Log("[{0}] : JSON response {1}", kTag, reply.rpc.payload);
  try {
    const auto ids = FromJson<SwitchTableReturn>(reply.rpc.payload).match_ids;
    Log("[{0}] : Total count '{1}'", kTag, ids ? std::to_string(ids->size()) : "is null");
    // A reply without match_ids makes value() throw, and so ends in the handler below just like
    // unreadable JSON. An empty list is no error and goes on to SwitchMatch.
    switchableMatchIds_.assign(ids.value().begin(), ids.value().end());
  } catch (...) {
    LogClientException(Error::Current(), kTag);
    Loading().SetLoadingText("Some error occured.\n Loading Lobby..");
    Game().CleanMatchData(Game().currentMatchId);
    return LoadLobby();
  }
  SwitchMatch();
}

void TableNavigator::OnGetSwitchableMatchesFailure(const Error& error) {
  HandleErrors(error, "GameController/OnGetSwitchableMatchesFailure", ErrorWording::BriefWithCauses);
  // A player who is still seated simply stays.
  if (!IsAtTable()) RejoinOtherTable();
}

// Takes one candidate per call. With "a" and "b" queued at a table, "a" is noted and the leave
// sent. If joining "a" then fails, OnMatchJoinFailure can call again, and "b" is joined directly.
// Once the queue is empty and no table is left, another list is fetched, up to the third.
void TableNavigator::SwitchMatch() {
  if (switchableMatchIds_.empty()) {
    if (IsAtTable()) return;
    if (listsFetched_ >= kSwitchLists) return RejoinOtherTable();
    Log("[{0}] : Re-fetching the switchable tables.", "OnMatchJoinFailure");
    return FetchSwitchableMatches();
  }

  // Copied, because pop_front destroys the element.
  const std::string candidate = switchableMatchIds_.front();
  switchableMatchIds_.pop_front();
  // A table that has been left already would never confirm a second leave.
  if (!IsAtTable()) return JoinMatch(candidate, true);
  nextToJoinMatchId_ = candidate;
  LeaveThisMatch(scene_.gameController.gameModel.match_id, false);
}

}  // namespace velmora
