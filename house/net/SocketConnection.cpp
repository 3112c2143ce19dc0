#include "house/net/SocketConnection.h"

#include "house/net/HangUp.h"
#include "house/server/Bounds.h"

namespace velmora::house {
namespace {

/// At most this much is read at a turn, so that a socket that floods the house does not keep the others waiting.
constexpr int kReadSliceBytes = 16 << 10;
/// While more than this waits to be sent, the socket is read no further, and what its client sends next waits in the
/// client's own buffers until it takes its replies.
constexpr int kMaxUnsentToRead = 64 << 10;
/// A client that lets more pile up is not reading, and is cut off: there is room for the largest frame that the house
/// sends, a reply or what it pushes, on top of what may wait while the socket is still read.
constexpr int kMaxUnsentBytes = kMaxUnsentToRead + kMaxMessageBytes + 10;

}  // namespace

SocketConnection::SocketConnection(QTcpSocket* socket, Services& services, const Sessions& sessions, Budgets& budgets,
                                   QObject* parent)
    : QObject(parent),
      Reader(socket->peerAddress().toString().toStdString()),
      socket_(socket),
      clock_(services.clock),
      budgets_(budgets),
      session_(services, sessions,
               {.send = std::bind_front(&SocketConnection::Send, this),
                .close = std::bind_front(&SocketConnection::Close, this, websocket::kNormalClosure),
                .onceRead = std::bind_front(&SocketConnection::OnceRead, this)}),
      reader_(kMaxGreetingBytes) {
  socket->setParent(this);
  socket->setReadBufferSize(kReadSliceBytes);
  connect(socket, &QTcpSocket::readyRead, this, &SocketConnection::OnBytes);
  connect(socket, &QTcpSocket::bytesWritten, this, [this] {
    budgets_.unsent.Update(*this);
    OnBytes();
  });
  // A socket ends at once when the house resets it or a write fails, and the session learns of it only later: nothing
  // is written to it meanwhile.
  connect(socket, &QIODevice::aboutToClose, this, [this] { isClosing_ = true; });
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

SocketConnection::~SocketConnection() {
  budgets_.unsent.Leave(*this);
  budgets_.unread.Leave(unread_);
  budgets_.turns.Leave(*this);
}

void SocketConnection::CutOff() {
  isClosing_ = true;
  Reset(*socket_);
}

void SocketConnection::OnBytes() {
  Turns& turns = budgets_.turns;
  if (turns.IsWaiting(*this)) return;
  Turns::Turn turn(turns, *this);
  bool hasRead = false;
  try {
    while (!isClosing_ && socket_->bytesToWrite() <= kMaxUnsentToRead) {
      if (!turn.MayGoOn()) {
        turns.Wait(*this);
        break;
      }
      if (const auto message = Next()) {
        OnMessage(*message);
      } else if (!judging_.empty() && read_ >= judging_.front().read) {
        Judge();
      } else if (socket_->bytesAvailable() == 0) {
        break;
      } else if (std::exchange(hasRead, true)) {
        // The rest waits for the next round, after the other sockets have had their turn.
        turns.Wait(*this);
        break;
      } else {
        Read();
      }
    }
    // What its client sent while it took none of the replies waits unread, and the session judges without it.
    while (!isClosing_ && !judging_.empty() && socket_->bytesToWrite() > kMaxUnsentToRead) Judge();
  } catch (const websocket::Violation& violation) {
    Close(violation.code);
    session_.Close();
  }
  if (!isClosing_) budgets_.unread.Update(unread_);
}

void SocketConnection::Read() {
  int64_t most = kReadSliceBytes;
  // What came after a limit fell due is not let in before the session has judged what came before.
  if (!judging_.empty()) most = std::min(most, judging_.front().read - read_);
  const QByteArray bytes = socket_->read(most);
  read_ += bytes.size();
  reader_.Add(bytes.toStdString());
}

void SocketConnection::Judge() {
  const std::function<void()> then = std::move(judging_.front().then);
  judging_.pop_front();
  then();
}

bool SocketConnection::OnceRead(std::function<void()> then) {
  if (isClosing_ || socket_->bytesToWrite() > kMaxUnsentToRead) return false;
  const int64_t waiting = house::Unread(*socket_);
  Turns& turns = budgets_.turns;
  if (waiting == 0 && !turns.IsWaiting(*this)) return false;
  judging_.push_back({.read = read_ + waiting, .then = std::move(then)});
  // Its turn comes in the next round at the latest, as the session may have asked between two of them.
  turns.Wait(*this);
  return true;
}

std::optional<websocket::Incoming> SocketConnection::Next() {
  const int64_t frames = reader_.FrameCount();
  auto message = reader_.Next();
  // Any frame, a piece of a message too, is a sign of life.
  if (reader_.FrameCount() != frames) session_.Hear();
  return message;
}

void SocketConnection::OnMessage(const websocket::Incoming& message) {
  using websocket::Opcode;
  switch (message.opcode) {
    case Opcode::Text:
      session_.Receive(message.payload);
      if (session_.HasSaidHello()) reader_.SetLimit(kMaxSocketMessageBytes);
      break;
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
  Put(frame);
  if (socket_->bytesToWrite() > kMaxUnsentBytes) CutOff();
  budgets_.unsent.Update(*this);
}

void SocketConnection::Put(const std::string& bytes) {
  // The system's queue is asked only when the house's own buffer is empty.
  if (socket_->bytesToWrite() == 0 && Untaken(*socket_) == 0) untakenSince_ = clock_.Elapsed();
  socket_->write(QByteArray::fromStdString(bytes));
}

void SocketConnection::Close(uint16_t code) {
  if (isClosing_) return;
  isClosing_ = true;
  Put(websocket::CloseFrame(code));
  budgets_.unsent.Update(*this);
  HangUp(*socket_, clock_);
}

}  // namespace velmora::house
