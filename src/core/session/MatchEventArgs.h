#pragma once

#include <string>

#include "core/session/RpcEventArgs.h"
#include "platform/link/SocketRecords.h"

// What the events of `GameMatchHandler` carry.
namespace velmora {

using MatchCreateEventArgs = RpcEventArgs;
using AvailableMatchEventArgs = RpcEventArgs;
using SwitchableMatchEventArgs = RpcEventArgs;

struct MatchJoinEventArgs {
  link::Match match;
};

struct MatchJoinErrorEventArgs {
  Error inError;
  /// As it was passed to `JoinMatch`.
  bool showMatchesPanel = false;
};

struct MatchLeaveEventArgs {
  bool status = true;
  std::string matchId;
  bool openLobby = false;
};

struct MatchDataSendEventArgs {
  std::string matchId;
  bool status = true;
  int opcode = 0;
  std::string data;
  /// None on success.
  Error inError;
};

struct MatchPresenceUpdatedEventArgs {
  link::MatchPresenceEvent matchPresenceChanges;
};

}  // namespace velmora
