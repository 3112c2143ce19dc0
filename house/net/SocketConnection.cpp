#include "house/net/SocketConnection.h"

#include "house/net/HangUp.h"
#include "house/server/Bounds.h"

namespace velmora::house {
namespace {

/// A client that lets this much pile up is not reading, and is cut off.
constexpr int kMaxUnsentBytes = 8 * kMaxMessageBytes;

}  // namespace

SocketConnection::SocketConnection(QTcpSocket* socket, Services& services, const Sessions& sessions, QObject* parent)
    : QObject(parent),
      socket_(socket),
      clock_(services.clock),
      session_(services, sessions,
               {.send = std::bind_front(&SocketConnection::Send, this),
                .close = std::bind_front(&SocketConnection::Close, this, websocket::kNormalClosure)}),
      reader_(kMaxMessageBytes) {
  socket->setParent(this);
  connect(socket, &QTcpSocket::readyRead, this, &SocketConnection::OnBytes);
  // Queued, because a failing write reports the loss while a match is still speaking.
  connect(
      socket, &QTcpSocket::disconnected, this,
      [this] {
        isClosing_ = true;
        session_.Close();
        deleteLater();
      },
      Qt::QueuedConnection);
  OnBytes();
}

void SocketConnection::OnBytes() {
  // Whatever follows a close is read and dropped, so that the connection ends without a reset.
  const QByteArray bytes = socket_->readAll();
  if (isClosing_) return;
  try {
    reader_.Add(bytes.toStdString());
    while (!isClosing_) {
      const auto message = reader_.Next();
      if (!message) break;
      OnMessage(*message);
    }
  } catch (const websocket::Violation& violation) {
    Close(violation.code);
    session_.Close();
  }
}

void SocketConnection::OnMessage(const websocket::Incoming& message) {
  using websocket::Opcode;
  session_.Hear();
  switch (message.opcode) {
    case Opcode::Text: session_.Receive(message.payload); break;
    case Opcode::Ping: Write(websocket::Frame(Opcode::Pong, message.payload)); break;
    case Opcode::Close:
      Close(websocket::AnswerToClose(message.payload));
      session_.Close();
      break;
    default: break;  // A binary message means nothing to the house, and a pong needs no answer.
  }
}

void SocketConnection::Send(const std::string& frame) { Write(websocket::Frame(websocket::Opcode::Text, frame)); }

void SocketConnection::Write(const std::string& frame) {
  if (isClosing_) return;
  socket_->write(QByteArray::fromStdString(frame));
  if (socket_->bytesToWrite() <= kMaxUnsentBytes) return;
  // The session learns of it once the socket has gone, as it may be speaking now.
  isClosing_ = true;
  socket_->abort();
}

void SocketConnection::Close(uint16_t code) {
  if (isClosing_) return;
  isClosing_ = true;
  socket_->write(QByteArray::fromStdString(websocket::CloseFrame(code)));
  HangUp(*socket_, clock_);
}

}  // namespace velmora::house
