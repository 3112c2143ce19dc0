/*
 * Connects the session's socket and procedures with the game's state. Incoming match messages are
 * sorted into the two queues of CustomGameManager, and outgoing calls report through this
 * handler's events. Join and the routing share currentMatchId and the processing gate: Join sets
 * the id and shuts the gate, and the first snapshot of that table opens it again. The socket must
 * exist before the listeners are set up or a match is joined or sent to.
 */
#include "core/session/GameMatchHandler.h"

#include "common/RPCConfig.h"
#include "core/FBManager.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"

namespace velmora {
namespace {

// Needs no handler, because the queues, the current id and the gate all live in CustomGameManager.
// It only stores messages and does not act on what they say, apart from a snapshot.
void RouteMatchState(const link::MatchState& message) {
  CustomGameManager& game = CustomGameManager::Instance();
  Log("[{0}] : Match state '{1}'", "MatchStateListener", message.body);
  Log("currentMatch Id = {0} message match id = {1}", game.currentMatchId, message.match_id);

  // While the current match is "a", a message from "b" goes to the second queue. With no current
  // match, messages from any table go to the first.
  const bool isCurrent = game.currentMatchId.empty() || message.match_id == game.currentMatchId;
  MatchStateQueue& queue = isCurrent ? game.matchStateQueue : game.matchStateQueue2;
  const int queueNumber = isCurrent ? 1 : 2;
  // A snapshot holds all that the messages before it said.
  if (message.opcode == ClientMatchOpcodes::TableJoin) {
    Log("Clearing old queue{0} data.", queueNumber);
    // Cleared before the push below, so the queue then starts with the snapshot itself.
    queue.clear();
    // Opens the gate that Join closed. A snapshot for the second queue leaves it as it is, since
    // the gate belongs to the current match.
    if (isCurrent) game.SetProcessMatchState(true, "GMH/MatchState");
  }
  Log("Added match state to Queue {0}", queueNumber);
  queue.push_back(message);
}

void LogJoinTableEvent(const MatchLabelModel& label) {
  FBManager::Instance().LogAppEvent("joinTable", std::nullopt,
                                    {{"table_id", label.s_match_id},
                                     {"table_type", static_cast<int>(label.table_type)},
                                     {"boot_amount", label.boot_amount},
                                     {"fb_description", "User joined a table successfully"}});
}

}  // namespace

// The session creates this handler as one of its own members, before its socket exists, so nothing
// here may use the socket.
GameMatchHandler::GameMatchHandler(HalvexSessionManager& session) : Component(session), session_(session) {}

// Throws before the socket has been created. InitHalvex calls it once, directly after creating the
// socket; a repeated call could make the same message arrive twice in a queue.
void GameMatchHandler::SetupGameMatchHandler() {
  Log("[{0}] Initialize Game match handler", "GameMatchHandler");
  Log("[{0}] : Setting match presence listener.", "SetupMatchPresenceListener");
  ListenAlways(session_._Socket().OnMatchPresence,
               [this](const link::MatchPresenceEvent& changes) { OnMatchPresenceUpdated.Raise({changes}); });
  Log("[{0}] : Setting match state listener.", "SetupMatchDataListener");
  ListenAlways(session_._Socket().OnMatchState, RouteMatchState);
}

void GameMatchHandler::RemoveMatchListeners() const {
  Log("[{0}] Removing Game match handler", "RemoveMatchListeners");
}

Task<> GameMatchHandler::Join(std::string matchId, bool showMatchesPanel) {
  CustomGameManager& game = CustomGameManager::Instance();
  // Remembered because the gate may already be shut, and a failed join has to put back what it
  // found rather than simply open it.
  const bool wasOpen = game.doProcessMatchState;
  game.SetProcessMatchState(false, "GMH/JoinMatch");
  // Before the call, because the table's first messages may overtake the confirmation.
  const std::string previousMatchId = std::exchange(game.currentMatchId, matchId);
  Log("[{0}] : Joining match with matchID = {1}", "JoinMatch", matchId);
  try {
    const link::Match match = co_await session_._Socket().JoinMatch(matchId);
    // The join still stands without a subscriber: the id stays set and the gate waits for the
    // snapshot. Only the event and the joinTable log entry are left out.
    if (!OnMatchJoinSuccess.HasSubscribers()) co_return;
    OnMatchJoinSuccess.Raise({match});
    LogJoinTableEvent(FromJson<MatchLabelModel>(match.label));
  } catch (...) {
    // Both are restored before the event, so its subscribers already see the earlier match and its
    // gate.
    game.SetProcessMatchState(wasOpen, "GMH/JoinMatch3");
    game.currentMatchId = previousMatchId;
    OnMatchJoinFailure.Raise({Error::Current(), showMatchesPanel});
  }
}

void GameMatchHandler::SendMatchData(const std::string& matchId, const std::string& newState, int matchOpCode) {
  constexpr auto kTag = "GameMatchHandler/SendMatchData";
  // A copy from the start: callers pass `currentMatchId`, which a subscriber may change.
  MatchDataSendEventArgs sent{.matchId = matchId, .opcode = matchOpCode, .data = newState};
  try {
    Log("[{0}] : Sending message for opcode = {1}, matchId = {2}", kTag, matchOpCode, matchId);
    session_._Socket().SendMatchState(matchId, matchOpCode, newState);
    Log("[{0}] : Data sent successfully for opcode = {1}, matchId = {2}", kTag, matchOpCode, matchId);
    OnMatchDataSendSuccess.Raise(sent);
  } catch (...) {
    // The record made at the start goes out with either event; a failure only changes its status
    // and adds the error.
    sent.status = false;
    sent.inError = Error::Current();
    LogError("[{0}] : Data sent failed for opcode = {1}, matchId = {2}, error = {3}, stackTrace : {4}", kTag,
             matchOpCode, sent.matchId, sent.inError.Message(), sent.inError);
    OnMatchDataSendFailure.Raise(sent);
  }
}

void GameMatchHandler::LeaveMatch(const std::string& matchId, bool openLobby) {
  Log("[{0}] : Leaving match with matchID = {1}", "LeaveMatch", matchId);
  try {
    OnMatchLeaveSuccess.Raise({.matchId = matchId, .openLobby = openLobby});
  } catch (...) {
    OnMatchLeaveFailure.Raise({Error::Current()});
  }
}

void GameMatchHandler::CreateMatch(const MatchId& createMatchInfo) {
  Run(ServerCall(session_.Rpc(RPCConfig::CreateGameTable, ToJson(createMatchInfo)), OnMatchCreateSuccess,
                 OnMatchCreateFailure));
}

void GameMatchHandler::GetAvailableMatches(const SearchGameTables& search) {
  Log("[{0}] : Getting Available Matches for table_type : {1}, is_vip : {2}, filter_on : {3}, table_id : {4}",
      "GetAvailableMatches", search.table_type, search.vip, search.filter_on, search.table_id);
  FetchMatches("GetAvailableMatches", "Available", RPCConfig::GetGameTable, ToJson(search),
               OnGetAvailableMatchesSuccess, OnGetAvailableMatchesFailure);
}

void GameMatchHandler::GetSwitchableMatches(const SwitchTableCall& call) {
  Log("[{0}] : Getting Switchable Matches for table_type : {1}, is_vip : {2}, and old match_id : {3}",
      "GetSwitchableMatches", call.table_type, call.vip, call.old_match_id);
  FetchMatches("GetSwitchableMatches", "Switchable", RPCConfig::GetSwitchTables, ToJson(call),
               OnGetSwitchableMatchesSuccess, OnGetSwitchableMatchesFailure);
}

// The events are taken as Event<RpcEventArgs>, so the argument types of both list events must be
// that same type; a separate struct for one of them would no longer bind.
void GameMatchHandler::FetchMatches(const char* tag, const char* which, std::string rpcId, std::string body,
                                    Event<RpcEventArgs>& onSuccess, Event<ClientErrorEventArgs>& onFailure) {
  // Runs when the reply arrives, after this method has returned. The captured tag and which must
  // therefore be string literals, and the event must be a member that lives on, not a local.
  const auto report = [tag, which, &onSuccess](const link::RpcReply& reply) {
    Log("[{0}] : Getting {1} Matches RPC RETURN ", tag, which);
    onSuccess.Raise({reply});
  };
  // A callable stands in for the success event here, to write a log line first; CreateMatch passes
  // its event directly.
  Run(ServerCall(session_.Rpc(std::move(rpcId), std::move(body)), report, onFailure));
}

}  // namespace velmora
