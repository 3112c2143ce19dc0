#include "house/net/HttpConnection.h"

#include "house/net/HangUp.h"
#include "house/net/WebSocketFrames.h"
#include "house/server/Bounds.h"
#include "platform/engine/Text.h"
#include "platform/link/SocketRecords.h"

namespace velmora::house {
namespace {

/// Longer than clients keep an unused connection, so that they are the ones to close it.
constexpr Duration kIdleLimit = 5min;
/// For a whole request, its body included, from its first byte or from the opening of the connection. A client sends
/// it at once, and waits no longer for the answer.
constexpr Duration kRequestLimit = 10s;
/// For a client to be seen taking some of its reply, from when the oldest of what it has not taken was written. One
/// that reads every 9 s may show its first taking only at its second read, 18 s after the write and a little more; one
/// that takes nothing is still ended within 20 s, however often it asks again.
constexpr Duration kFirstTakingLimit = 19500ms;
/// Between takings that show, once its client has been seen taking some. What a client takes shows only when its
/// system says so: with a small buffer, after every other read, or when the house's system next probes the shut
/// window, which it does less often the longer the window stays shut. One that reads every 9 s shows it up to 18 s
/// apart.
constexpr Duration kTakingLimit = 30s;
/// After a reply is written, before what its client has taken is first looked at.
constexpr Duration kFirstLook = 1s;
/// Between looks at what its client has taken, so that a taking counts from close to when it shows.
constexpr Duration kLook = 1s;
/// The bytes of a handshake's key, before they are written in base64 (RFC 6455, section 4.1).
constexpr qsizetype kKeyBytes = 16;

/// A header's value is a list of tokens, such as "keep-alive, Upgrade".
bool HasToken(std::string_view list, std::string_view token) {
  while (true) {
    const size_t end = list.find(',');
    if (EqualsIgnoringCase(Trim(list.substr(0, end)), token)) return true;
    if (end == std::string_view::npos) return false;
    list.remove_prefix(end + 1);
  }
}

/// Lets Qt read ahead of the house no further than `size`. Once its buffer has filled, Qt stops reading from the
/// system, and starts again only when the cap changes or the buffer is read empty. The house takes a request at a time
/// from the buffer and may leave the start of the next one there under the same cap, so it starts Qt reading again
/// itself: requests sent at once would otherwise lie unread in the system behind it, waited for by no deadline.
void ReadAhead(QTcpSocket& socket, qint64 size) {
  socket.setReadBufferSize(0);
  socket.setReadBufferSize(size);
}

bool IsKey(const std::string& key) {
  const auto decoded =
      QByteArray::fromBase64Encoding(QByteArray::fromStdString(key), QByteArray::AbortOnBase64DecodingErrors);
  return decoded && decoded.decoded.size() == kKeyBytes;
}

}  // namespace

HttpConnection::HttpConnection(QTcpSocket* socket, HttpApi& api, Upgrade upgrade, Clock& clock, Budgets& budgets,
                               QObject* parent)
    : QObject(parent),
      Reader(socket->peerAddress().toString().toStdString()),
      socket_(socket),
      api_(api),
      upgrade_(std::move(upgrade)),
      clock_(clock),
      budgets_(budgets) {
  socket->setParent(this);
  socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  socket->setReadBufferSize(kMaxHeadBytes);
  FixSendBuffer(*socket);
  connect(socket, &QTcpSocket::readyRead, this, &HttpConnection::OnBytes);
  connect(socket, &QTcpSocket::bytesWritten, this, [this] {
    WatchReply();
    OnBytes();
  });
  connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
  Watch(false);
}

HttpConnection::~HttpConnection() {
  budgets_.unsent.Leave(unsent_);
  budgets_.unread.Leave(*this);
  budgets_.turns.Leave(*this);
}

void HttpConnection::OnBytes() {
  Turns& turns = budgets_.turns;
  if (turns.IsWaiting(*this)) return;
  Turns::Turn turn(turns, *this);
  try {
    bool hasServed = false;
    // A client that does not read its replies gets no further ones.
    while (socket_->state() == QTcpSocket::ConnectedState && socket_->bytesToWrite() == 0) {
      if (!turn.MayGoOn()) {
        turns.Wait(*this);
        break;
      }
      if (!ServeNext()) break;
      hasServed = true;
    }
    if (isHandedOver_) return;
    // Once all that had come by the deadline is in hand, a request that it did not make whole came too late.
    if (due_ && !turns.IsWaiting(*this) && read_ + socket_->bytesAvailable() >= *due_) throw TimedOut();
    Watch(hasServed);
    budgets_.unread.Update(*this);
  } catch (const Refusal& refusal) {
    // There is no telling where the next request would begin.
    Refuse(refusal);
  }
}

bool HttpConnection::ServeNext() {
  if (!head_ && !ReadHead()) return false;
  if (socket_->bytesAvailable() < head_->bodySize) return false;
  if (due_ && read_ + head_->bodySize > *due_) throw TimedOut();
  due_.reset();
  HttpHead head = *std::exchange(head_, std::nullopt);
  HttpRequest& request = head.request;
  if (request.path == link::kSocketPath && EqualsIgnoringCase(request.Header("Upgrade"), "websocket")) {
    HandOver(request);
    return false;
  }

  request.body = socket_->read(head.bodySize).toStdString();
  read_ += head.bodySize;
  request.isLoopback = socket_->peerAddress().isLoopback();
  Write(api_.Handle(request));
  if (EqualsIgnoringCase(request.Header("Connection"), "close")) socket_->disconnectFromHost();
  return true;
}

bool HttpConnection::ReadHead() {
  // A line at a time, so that nothing after the head is taken with it, such as the first frames of a socket.
  while (socket_->canReadLine()) {
    const std::string line = socket_->readLine().toStdString();
    read_ += std::ssize(line);
    headBytes_ += line;
    if (headBytes_.ends_with("\r\n\r\n")) {
      head_ = ParseHttpHead(headBytes_);
      headWeight_ = head_->Weight();
      // What the next head takes it takes anew, rather than keep all that the largest one took.
      headBytes_.clear();
      headBytes_.shrink_to_fit();
      // A body is read once its head has asked for it, so that what comes after a head is read no more than a head
      // at a time.
      ReadAhead(*socket_, std::max(kMaxHeadBytes, head_->bodySize));
      return true;
    }
    if (std::ssize(headBytes_) >= kMaxHeadBytes) break;
  }
  if (std::ssize(headBytes_) + socket_->bytesAvailable() >= kMaxHeadBytes) {
    throw Refusal("Request head too large.", Refusal::kHeadTooLarge);
  }
  ReadAhead(*socket_, kMaxHeadBytes - std::ssize(headBytes_));
  return false;
}

void HttpConnection::HandOver(const HttpRequest& request) {
  const std::string key = request.Header("Sec-WebSocket-Key");
  if (request.method != "GET" || request.Header("Sec-WebSocket-Version") != "13" || !IsKey(key) ||
      !HasToken(request.Header("Connection"), "Upgrade")) {
    throw Refusal("Not a WebSocket handshake.");
  }
  socket_->write(
      QByteArray::fromStdString("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
                                "Connection: Upgrade\r\nSec-WebSocket-Accept: " +
                                websocket::AcceptKey(key) + "\r\n\r\n"));
  deadline_.Reset();
  isHandedOver_ = true;
  replyDeadline_.Reset();
  budgets_.unsent.Leave(unsent_);
  budgets_.unread.Leave(*this);
  budgets_.turns.Leave(*this);
  socket_->disconnect(this);
  upgrade_(socket_);
  deleteLater();
}

void HttpConnection::Write(const HttpResponse& response) {
  // The time runs from the oldest byte not yet taken, so a reply written behind one that waits does not put it off.
  // Once all before it has been taken, it runs from this one.
  if (Taken() == written_) {
    takenAt_ = clock_.Elapsed();
    replyDeadline_.Reset();
  }
  writtenAt_ = clock_.Elapsed();
  written_ += std::max<qint64>(0, socket_->write(QByteArray::fromStdString(response.Bytes())));
  WatchReply();
}

void HttpConnection::WatchReply() {
  budgets_.unsent.Update(unsent_);
  // Only what the client is seen taking puts the deadline off, and not the house handing the system more of the reply.
  if (replyDeadline_.IsActive()) return;
  isTaking_ = false;
  // What the system moves into the client's own buffers as soon as it has the reply is no sign that the client reads.
  replyDeadline_ = clock_.After(kFirstLook, [this] {
    taken_ = Taken();
    AwaitTaking(kLook);
  });
}

void HttpConnection::AwaitTaking(Duration delay) {
  // A client that leaves its reply untaken holds what it asked for in the house and in the system, and a connection
  // between requests may idle for minutes.
  replyDeadline_ = clock_.After(delay, [this] {
    const int64_t taken = Taken();
    if (taken == written_) return;
    // Once the system holds the rest of a reply, only its queue shows the client taking it. What the client's system
    // takes in as a reply comes, or as it sends the request for it, is no sign that the client reads.
    if (std::exchange(taken_, taken) < taken && clock_.Elapsed() - writtenAt_ > kFirstLook) {
      takenAt_ = clock_.Elapsed();
      isTaking_ = true;
    }
    const Duration left = (isTaking_ ? kTakingLimit : kFirstTakingLimit) - (clock_.Elapsed() - takenAt_);
    if (left <= 0s) return Reset(*socket_);
    // The last look falls on the limit itself, so that a taking that shows just before it counts.
    AwaitTaking(std::min(kLook, left));
  });
}

void HttpConnection::Refuse(const Refusal& refusal) {
  deadline_.Reset();
  // What still comes is dropped unread, and there is no more to serve.
  budgets_.turns.Leave(*this);
  // One that the house has ended, and has yet to let go of, as a time limit of its may fall due in between.
  if (socket_->state() != QTcpSocket::ConnectedState) return;
  TurnAway(*socket_, refusal, clock_);
}

void HttpConnection::Watch(bool hasServed) {
  hasServed_ = hasServed_ || hasServed;
  // The house reads nothing more while its last reply waits in its buffer, so what has come of the next request is no
  // delay of the client's: until the house reads on, the reply's deadline is the one that holds.
  if (socket_->bytesToWrite() > 0) return deadline_.Reset();
  // Once a request has begun, a client that trickles it in, its head or its body, does not put off its deadline.
  const bool isAwaitingRequest = head_ || Held() > 0 || !hasServed_;
  if (due_ || (isAwaitingRequest == isAwaitingRequest_ && !hasServed && deadline_.IsActive())) return;
  isAwaitingRequest_ = isAwaitingRequest;
  deadline_ = clock_.After(isAwaitingRequest ? kRequestLimit : kIdleLimit, [this, isAwaitingRequest] {
    if (!isAwaitingRequest) return socket_->abort();
    // What has come by now is judged once it has been read, however late the house's turn comes to read it.
    const int64_t unread = Unread(*socket_);
    if (unread == 0 && !budgets_.turns.IsWaiting(*this)) return Refuse(TimedOut());
    due_ = read_ + unread;
    budgets_.turns.Wait(*this);
  });
}

Refusal HttpConnection::TimedOut() { return Refusal("Request timed out.", Refusal::kTimeout); }

}  // namespace velmora::house
