#include "house/net/HangUp.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include "house/server/Http.h"

namespace velmora::house {
namespace {

/// Belongs to the socket that it ends.
class Hanging final : public QObject {
 public:
  Hanging(QTcpSocket& socket, Clock& clock)
      : QObject(&socket), socket_(socket), deadline_(clock.After(kHangUpLimit, [&socket] { Reset(socket); })) {
    QObject::disconnect(&socket, &QIODevice::readyRead, nullptr, nullptr);
    QObject::disconnect(&socket, &QIODevice::bytesWritten, nullptr, nullptr);
    connect(&socket, &QIODevice::readyRead, this, [&socket] { socket.readAll(); });
    connect(&socket, &QIODevice::bytesWritten, this, &Hanging::StopWritingOnceWritten);
    socket.readAll();
    socket.flush();
    StopWritingOnceWritten();
  }

 private:
  void StopWritingOnceWritten() {
    if (socket_.bytesToWrite() > 0 || std::exchange(hasStopped_, true)) return;
    // Closing outright while the client's bytes are still coming would reset the connection, and the client could
    // lose what was sent to it.
    ::shutdown(static_cast<int>(socket_.socketDescriptor()), SHUT_WR);
  }

  QTcpSocket& socket_;
  Subscription deadline_;
  bool hasStopped_ = false;
};

}  // namespace

void FixSendBuffer(QTcpSocket& socket) {
  const int size = kSendBufferBytes;
  setsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
}

int64_t Untaken(const QTcpSocket& socket) {
  int unacknowledged = 0;
  const auto descriptor = static_cast<int>(socket.socketDescriptor());
  if (descriptor < 0 || ioctl(descriptor, SIOCOUTQ, &unacknowledged) != 0) unacknowledged = 0;
  return socket.bytesToWrite() + unacknowledged;
}

int64_t Unread(const QTcpSocket& socket) {
  int waiting = 0;
  const auto descriptor = static_cast<int>(socket.socketDescriptor());
  if (descriptor < 0 || ioctl(descriptor, FIONREAD, &waiting) != 0) waiting = 0;
  return socket.bytesAvailable() + waiting;
}

void Reset(QTcpSocket& socket) {
  // A close that may not linger resets the connection, rather than leave what is unsent with the system.
  const linger now{.l_onoff = 1, .l_linger = 0};
  const auto descriptor = static_cast<int>(socket.socketDescriptor());
  if (descriptor >= 0) setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &now, sizeof now);
  socket.abort();
}

void HangUp(QTcpSocket& socket, Clock& clock) { new Hanging(socket, clock); }

void TurnAway(QTcpSocket& socket, const Refusal& refusal, Clock& clock) {
  socket.write(QByteArray::fromStdString(HttpResponse::Of(refusal).Bytes()));
  HangUp(socket, clock);
}

}  // namespace velmora::house
