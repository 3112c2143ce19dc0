#pragma once

#include <deque>
#include <functional>

#include "platform/link/SocketRecords.h"

namespace velmora {

/// Match messages that wait for their scene, oldest first.
using MatchStateQueue = std::deque<link::MatchState>;
using MatchStateHandler = std::function<void(const link::MatchState&)>;

/// Hands over one message after another until none is left. A handler may empty the queue; its error is logged and
/// costs only that message.
void DrainMatchStates(MatchStateQueue& queue, const MatchStateHandler& handler);

}  // namespace velmora
