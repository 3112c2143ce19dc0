#pragma once

#include <string>

#include "common/Opcodes.h"
#include "common/table/TableProcedures.h"
#include "core/session/MatchEventArgs.h"
#include "platform/engine/Component.h"

namespace velmora {

class HalvexSessionManager;

/// The channel to the tables: lists, creates and joins them, sends to them, and sorts what they send into the two
/// queues of `CustomGameManager`.
class GameMatchHandler : public Component {
  Q_OBJECT

 public:
  explicit GameMatchHandler(HalvexSessionManager& session);

  /// Once the socket exists. The listeners then stay for its life.
  void SetupGameMatchHandler();
  void RemoveMatchListeners() const;

  /// Makes the match the current one and closes the gate, which its snapshot opens again. A failure undoes both.
  void JoinMatch(const std::string& matchId, bool showMatchesPanel) { Run(Join(matchId, showMatchesPanel)); }
  /// Raises one of the two send events before it returns.
  void SendMatchData(const std::string& matchId, const std::string& newState, int matchOpCode);
  /// Reports a leave that the server has confirmed; it sends nothing.
  void LeaveMatch(const std::string& matchId, bool openLobby);

  void CreateMatch(const MatchId& createMatchInfo);
  void GetAvailableMatches(const SearchGameTables& search);
  void GetSwitchableMatches(const SwitchTableCall& call);

  Event<MatchPresenceUpdatedEventArgs> OnMatchPresenceUpdated;
  Event<MatchCreateEventArgs> OnMatchCreateSuccess;
  Event<ClientErrorEventArgs> OnMatchCreateFailure;
  Event<MatchJoinEventArgs> OnMatchJoinSuccess;
  Event<MatchJoinErrorEventArgs> OnMatchJoinFailure;
  Event<MatchLeaveEventArgs> OnMatchLeaveSuccess;
  Event<ClientErrorEventArgs> OnMatchLeaveFailure;
  Event<MatchDataSendEventArgs> OnMatchDataSendSuccess;
  Event<MatchDataSendEventArgs> OnMatchDataSendFailure;
  Event<AvailableMatchEventArgs> OnGetAvailableMatchesSuccess;
  Event<ClientErrorEventArgs> OnGetAvailableMatchesFailure;
  Event<SwitchableMatchEventArgs> OnGetSwitchableMatchesSuccess;
  Event<ClientErrorEventArgs> OnGetSwitchableMatchesFailure;

 private:
  Task<> Join(std::string matchId, bool showMatchesPanel);
  /// The two lists of tables differ only in their call and their events.
  void FetchMatches(const char* tag, const char* which, std::string rpcId, std::string body,
                    Event<RpcEventArgs>& onSuccess, Event<ClientErrorEventArgs>& onFailure);

  HalvexSessionManager& session_;
};

}  // namespace velmora
