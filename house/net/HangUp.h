#pragma once

#include <QTcpSocket>

#include "house/Refusal.h"
#include "platform/engine/Clock.h"

namespace velmora::house {

/// How long a connection that the house ends may take to let its last bytes go.
constexpr Duration kHangUpLimit = 2s;

/// What the connection asks of the system for what it has sent and its client has not yet taken. A fixed size, as the
/// system would otherwise let it grow to a few mebibytes for a client that does not read; and no smaller, as a reply
/// would then go out in pieces too small for a client on the same machine to acknowledge at once, and one of 100 KB
/// would take five times as long.
constexpr int kSendBufferBytes = 64 << 10;

/// Gives the connection its send buffer of `kSendBufferBytes`.
void FixSendBuffer(QTcpSocket& socket);

/// What has been written to the connection and its client has not taken, in the house's buffer and the system's.
int64_t Untaken(const QTcpSocket& socket);

/// What has come on the connection and the house has not read, in its buffer and the system's, where the socket's own
/// count does not look.
int64_t Unread(const QTcpSocket& socket);

/// Ends the connection at once, and has the system drop what it still holds for it: a connection that the house ends
/// for a bound or a time limit would otherwise leave its unsent bytes queued in the system, which goes on offering
/// them to a client that does not take them, long after the house has let go. The client sees a reset.
void Reset(QTcpSocket& socket);

/// Ends a connection without losing what was written to it. Once that has gone, the house stops writing and drops
/// whatever still comes, until the client closes too; after `kHangUpLimit` it resets. This takes over the socket's
/// reading, and its owner learns of the end from `disconnected`.
void HangUp(QTcpSocket& socket, Clock& clock);

/// Answers with the refusal, and hangs up.
void TurnAway(QTcpSocket& socket, const Refusal& refusal, Clock& clock);

}  // namespace velmora::house
