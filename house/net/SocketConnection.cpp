#include "house/net/SocketConnection.h"

#include "house/server/Bounds.h"

namespace velmora::house {
namespace {

/// A client that lets this much pile up is not reading.
constexpr int kMaxUnsentBytes = 8 * kMaxMessageBytes;

}  // namespace

SocketConnection::SocketConnection(QWebSocket* socket, Services& services, const Sessions& sessions, QObject* parent)
    : QObject(parent),
      socket_(socket),
      session_(services, sessions, {.send = std::bind_front(&SocketConnection::Send, this), .close = [this] {
                                      socket_->close();
                                      deleteLater();
                                    }}) {
  socket->setParent(this);
  socket->setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
  socket->setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
  connect(socket, &QWebSocket::textMessageReceived, this, &SocketConnection::OnFrame);
  // Queued, because a failing write reports the loss while a match is still speaking.
  connect(socket, &QWebSocket::disconnected, this, [this] { session_.Close(); }, Qt::QueuedConnection);
}

void SocketConnection::OnFrame(const QString& frame) {
  if (socket_->bytesToWrite() > kMaxUnsentBytes) session_.Close();
  session_.Receive(frame.toStdString());
}

void SocketConnection::Send(const std::string& frame) { socket_->sendTextMessage(QString::fromStdString(frame)); }

}  // namespace velmora::house
