#pragma once

#include <QTcpSocket>

#include "house/Refusal.h"
#include "platform/engine/Clock.h"

namespace velmora::house {

/// How long a connection that the house ends may take to let its last bytes go.
constexpr Duration kHangUpLimit = 2s;

/// Ends a connection without losing what was written to it. Once that has gone, the house stops writing and drops
/// whatever still comes, until the client closes too; after `kHangUpLimit` it aborts. This takes over the socket's
/// reading, and its owner learns of the end from `disconnected`.
void HangUp(QTcpSocket& socket, Clock& clock);

/// Answers with the refusal, and hangs up.
void TurnAway(QTcpSocket& socket, const Refusal& refusal, Clock& clock);

}  // namespace velmora::house
