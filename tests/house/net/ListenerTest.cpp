#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>

#include <filesystem>

#include "../HouseTest.h"
#include "ClientFrame.h"
#include "house/net/HangUp.h"
#include "house/net/Listener.h"
#include "house/server/Bounds.h"
#include "platform/link/Client.h"
#include "platform/link/NetworkTransport.h"
#include "platform/link/Socket.h"
#include "support/Started.h"

namespace velmora::house {
namespace {

using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// Keeps Qt's warnings while it lives, such as one of a write to a connection that has ended.
class QtWarnings {
 public:
  QtWarnings() : previous_(qInstallMessageHandler(&Keep)) { current_ = this; }
  QtWarnings(const QtWarnings&) = delete;
  ~QtWarnings() {
    qInstallMessageHandler(previous_);
    current_ = nullptr;
  }

  std::vector<std::string> lines;

 private:
  static void Keep(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) current_->lines.push_back(message.toStdString());
  }

  QtMessageHandler previous_;
  static inline QtWarnings* current_ = nullptr;
};

/// A house on a real port.
class ListenerTest : public testing::Test {
 protected:
  bool Until(const std::function<bool()>& isDone) {
    for (const QDeadlineTimer patience(20s); !isDone() && !patience.hasExpired();) {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      clock.Advance(0s);
    }
    return isDone();
  }

  template <class T>
  auto Await(Task<T> task) {
    const Started call(std::move(task));
    Until([&] { return !call.IsPending(); });
    if (call.error) call.error.Throw();
    return call.value.value();
  }

  /// Sends the pieces apart, and returns all that comes back until the house hangs up.
  std::string Exchange(const std::vector<std::string>& pieces) {
    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, endpoint.port);
    for (const std::string& piece : pieces) {
      raw.write(piece.data(), std::ssize(piece));
      Until([&] { return raw.bytesToWrite() == 0; });
      QCoreApplication::processEvents();
    }
    EXPECT_TRUE(Until([&] { return raw.state() == QTcpSocket::UnconnectedState; }));
    return raw.readAll().toStdString();
  }

  /// What the system takes on a client's behalf. A client with a small buffer soon leaves what the house sends it
  /// waiting in the house once it stops reading. It asks for it before it connects: the system sizes the house's
  /// segments by half the largest window that the client has offered, and once a buffer shrinks below that, a segment
  /// no longer fits the window and waits for the system's next probe of it, a fifth of a second and longer. A tiny one
  /// leaves most of a reply of some tens of kilobytes in the house's system, as a slow client far away does.
  enum class Buffer { Usual, Small, Tiny };

  /// A connection of its own, open once the house has answered a request on it.
  std::unique_ptr<QTcpSocket> Served(const QString& from = "127.0.0.1") {
    auto raw = Connected(from);
    raw->write("GET /launch-config HTTP/1.1\r\nHost: 127.0.0.1:9\r\n\r\n");
    EXPECT_TRUE(Until([&] { return raw->bytesAvailable() > 0 || raw->state() != QTcpSocket::ConnectedState; }));
    EXPECT_THAT(raw->readAll().toStdString(), StartsWith("HTTP/1.1 200 "));
    return raw;
  }

  /// Asks again on a connection that has been served, and takes the answer.
  void ServeAgain(QTcpSocket& raw) {
    raw.write("GET /launch-config HTTP/1.1\r\nHost: 127.0.0.1:9\r\n\r\n");
    EXPECT_TRUE(Until([&] { return raw.bytesAvailable() > 0 || raw.state() != QTcpSocket::ConnectedState; }));
    EXPECT_THAT(raw.readAll().toStdString(), StartsWith("HTTP/1.1 200 "));
    AcknowledgeAtOnce(raw);
  }

  /// The client's system tells the house at once that it has what has come, as one far away has long before anything
  /// else happens. The house's clock runs ahead of the systems' in these tests, which would otherwise acknowledge it
  /// some milliseconds later, when the house may already have looked.
  static void AcknowledgeAtOnce(QTcpSocket& raw) {
    const int atOnce = 1;
    setsockopt(static_cast<int>(raw.socketDescriptor()), IPPROTO_TCP, TCP_QUICKACK, &atOnce, sizeof atOnce);
  }

  /// Whether the house's system has word of all that the client's system has taken in. The client's system may hold
  /// back its word of the last piece for some tens of milliseconds, which asking it to acknowledge at once does not
  /// hasten, while the house's clock runs ahead of the systems' in these tests; one far away has given it long before
  /// the house looks.
  bool IsAllAcknowledged(const QTcpSocket& raw) const {
    // The house's end of the connection is one of this process's own descriptors.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
      const int descriptor = std::stoi(entry.path().filename().string());
      sockaddr_in own{};
      sockaddr_in peer{};
      socklen_t size = sizeof own;
      if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&own), &size) != 0 || own.sin_family != AF_INET) continue;
      size = sizeof peer;
      if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) != 0) continue;
      if (ntohs(own.sin_port) != endpoint.port || ntohs(peer.sin_port) != raw.localPort() ||
          ntohl(peer.sin_addr.s_addr) != raw.localAddress().toIPv4Address()) {
        continue;
      }
      tcp_info info{};
      size = sizeof info;
      return getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 && info.tcpi_unacked == 0;
    }
    return false;
  }

  /// A socket of its own, past its opening handshake.
  std::unique_ptr<QTcpSocket> Upgraded(const QString& from = "127.0.0.1", Buffer buffer = Buffer::Usual) {
    auto raw = Connected(from, buffer);
    // Small frames go at once, rather than wait for the house to acknowledge the last.
    raw->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    raw->write(kHandshake.data(), std::ssize(kHandshake));
    EXPECT_TRUE(Until([&] { return raw->bytesAvailable() > 0 || raw->state() != QTcpSocket::ConnectedState; }));
    EXPECT_THAT(raw->readAll().toStdString(), StartsWith("HTTP/1.1 101 "));
    return raw;
  }

  /// Once its buffers are full, what the house sends it waits in the house.
  static void StopReading(QTcpSocket& raw) { raw.setReadBufferSize(1); }

  /// A socket of its own that has said hello as the account, which the house can then push to.
  std::unique_ptr<QTcpSocket> Greeted(const link::Session& session, const QString& from = "127.0.0.1",
                                      Buffer buffer = Buffer::Usual) {
    auto raw = Upgraded(from, buffer);
    const std::string hello = ClientFrame(0x81, Fill(R"({"id":1,"op":"hello","token":"$"})", session.Token()));
    raw->write(hello.data(), std::ssize(hello));
    EXPECT_TRUE(Until([&] { return raw->bytesAvailable() > 0 || raw->state() != QTcpSocket::ConnectedState; }));
    EXPECT_THAT(raw->readAll().toStdString(), HasSubstr(R"({"id":1,"result":{}})"));
    return raw;
  }

  /// An account's session, had without a connection to the house.
  link::Session SignedIn(std::string_view device) {
    const HttpResponse signedIn = house.api.Handle({"POST",
                                                    "/api/auth.device",
                                                    {{"x-server-key", house.configuration.serverKey}},
                                                    Fill(R"({"device_id":"$","create":true})", device),
                                                    true});
    return link::Session::Restore(Json::Parse(signedIn.body)["token"].AsText()).value();
  }

  /// Connections served once, as many from each address as `holdings` says, the first address being 127.0.1.1.
  std::vector<std::unique_ptr<QTcpSocket>> ServedFrom(const std::vector<int>& holdings) {
    std::vector<std::unique_ptr<QTcpSocket>> served;
    for (size_t address = 0; address < holdings.size(); ++address) {
      for (int each = 0; each < holdings[address]; ++each) served.push_back(Served(FloodAddress(address)));
    }
    return served;
  }

  static QString FloodAddress(size_t number) { return QString("127.0.1.%1").arg(number + 1); }

  /// Lets the house take what the client has written, until it takes no more.
  bool UntilItTakesNoMore(QTcpSocket& raw) {
    for (int still = 0; still < 200 && raw.state() == QTcpSocket::ConnectedState;) {
      const qint64 unsent = raw.bytesToWrite();
      Pass(0s);
      still = raw.bytesToWrite() == unsent ? still + 1 : 0;
    }
    return raw.state() == QTcpSocket::ConnectedState;
  }

  /// Asks for the launch config on the connection, and returns the first line of what comes back.
  std::string LaunchConfigAnswer(QTcpSocket& raw) {
    raw.write("GET /launch-config HTTP/1.1\r\nHost: 127.0.0.1:9\r\n\r\n");
    EXPECT_TRUE(Until([&] { return raw.canReadLine() || raw.state() != QTcpSocket::ConnectedState; }));
    return raw.readLine().toStdString();
  }

  /// Reads until this much has come or the connection has ended, and returns how much came.
  size_t Receive(QTcpSocket& raw, size_t expected) {
    raw.setReadBufferSize(0);
    size_t received = 0;
    Until([&] {
      received += raw.readAll().size();
      return received >= expected || raw.state() != QTcpSocket::ConnectedState;
    });
    return received + raw.readAll().size();
  }

  std::unique_ptr<QTcpSocket> Connected(const QString& from = "127.0.0.1", Buffer buffer = Buffer::Usual) {
    auto raw = std::make_unique<QTcpSocket>();
    raw->bind(QHostAddress(from));
    if (buffer != Buffer::Usual) {
      raw->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, buffer == Buffer::Small ? 1 << 14 : 1 << 12);
    }
    raw->connectToHost(QHostAddress::LocalHost, endpoint.port);
    EXPECT_TRUE(Until([&] { return raw->state() == QTcpSocket::ConnectedState; }));
    return raw;
  }

  /// A connection that takes nothing of what the house says, and so never learns that it has hung up.
  std::unique_ptr<QTcpSocket> Deaf(const QString& from = "127.0.0.1") {
    auto raw = std::make_unique<QTcpSocket>();
    raw->setReadBufferSize(1);
    raw->bind(QHostAddress(from));
    raw->connectToHost(QHostAddress::LocalHost, endpoint.port);
    EXPECT_TRUE(Until([&] { return raw->state() == QTcpSocket::ConnectedState; }));
    return raw;
  }

  /// Whether the client's system has had a reset for the connection. One that the house only closes stays half open
  /// there until its client closes too.
  static bool IsResetInItsSystem(const QTcpSocket& raw) {
    tcp_info info{};
    socklen_t size = sizeof info;
    getsockopt(static_cast<int>(raw.socketDescriptor()), IPPROTO_TCP, TCP_INFO, &info, &size);
    return info.tcpi_state == TCP_CLOSE;
  }

  /// Whether the house ended the connection without a word.
  bool IsDropped(QTcpSocket& raw) {
    return Until([&] { return raw.state() == QTcpSocket::UnconnectedState; }) && raw.readAll().isEmpty();
  }

  /// Lets the house see to what has been sent, then lets the time pass and the clients see to what it did.
  void Pass(Duration time) {
    const auto settle = [] {
      for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      }
    };
    settle();
    clock.Advance(time);
    settle();
  }

  /// Of the one reply that it begins with, or 0 while it has not come whole.
  static size_t WholeReplyLength(const std::string& replies) {
    const size_t end = replies.find("\r\n\r\n");
    const size_t length = replies.find("\r\nContent-Length: ");
    if (end == std::string::npos || length > end) return 0;
    const size_t whole = end + 4 + std::stoul(replies.substr(length + 18));
    return replies.size() >= whole ? whole : 0;
  }

  static bool IsWholeReply(const std::string& reply) { return WholeReplyLength(reply) > 0; }

  static std::vector<bool> AreOpen(const std::vector<QTcpSocket*>& raws) {
    std::vector<bool> open;
    for (QTcpSocket* raw : raws) open.push_back(raw->state() == QTcpSocket::ConnectedState);
    return open;
  }

  /// A request of the account's whose reply takes this many bytes and a few, with a payload of that many more.
  std::string AskingForReplyOf(const link::Session& session, int64_t bytes, int64_t payload = 0) {
    house.procedures.Add("large", [bytes](const Account&, const std::string&) { return std::string(bytes, 'x'); });
    const std::string body = Fill(R"({"rpc_id":"large","payload":"{}$"})", std::string(payload, ' '));
    return Fill("POST /api/rpc HTTP/1.1\r\nAuthorization: Bearer $\r\nContent-Length: $\r\n\r\n$", session.Token(),
                body.size(), body);
  }

  static constexpr std::string_view kHandshake =
      "GET /socket HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";

  ManualClock clock;
  House house{clock, {}};
  link::Endpoint endpoint{.serverKey = house.configuration.serverKey,
                          .host = "127.0.0.1",
                          .port = QUrl(house.LaunchConfigUrl().c_str()).port()};
  link::NetworkTransport transport;
};

TEST_F(ListenerTest, TheLinksClientSignsInPlaysAndIsDropped) {
  FakeMatch match(house.matches);
  const link::Client client(transport, clock, endpoint);
  const link::Session session = Await(client.AuthenticateSocial("practice:1:Ann", true, true));
  link::Socket socket(transport, clock, endpoint);
  Await(socket.Connect(session));
  EXPECT_TRUE(Await(client.GetAccount(session)).user.online);

  EXPECT_EQ(Await(socket.JoinMatch("m1")).size, 1);
  socket.SendMatchState("m1", 150, "नमस्ते" + std::string(60'000, '!'));
  ASSERT_TRUE(Until([&] { return !match.heard.empty(); }));
  EXPECT_THAT(match.heard[0], StartsWith("150 नमस्ते!"));

  socket.Close();
  EXPECT_TRUE(Until([&] { return match.heard.back() == "dropped " + session.UserId(); }));

  Await(socket.Connect(session));
  house.connections.Find(session.UserId())->Close();
  EXPECT_TRUE(Until([&] { return !socket.IsConnected(); }));
}

TEST_F(ListenerTest, RequestsMayComeInPiecesOrBackToBack) {
  EXPECT_THAT(Exchange({"POST /api/account.get HTTP/1.1\r\nContent-Le", "ngth: 2\r\n\r\n{",
                        "}GET /launch-config HTTP/1.1\r\nHost: [::1]:9\r\nConnection: close\r\n\r\n"}),
              ContainsRegex(R"(^HTTP/1.1 401 .*HTTP/1.1 200 .*"ServerHost_P":"::1","ServerPort_P":9,)"));
}

TEST_F(ListenerTest, AnOversizedBodyOrHeadIsRefusedUnread) {
  EXPECT_THAT(Exchange({"POST /api/rpc HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n"}), StartsWith("HTTP/1.1 413 "));
  EXPECT_THAT(Exchange({"GET /launch-config HTTP/1.1\r\nX: " + std::string(4 * kMaxHeadBytes, 'x')}),
              StartsWith("HTTP/1.1 431 "));
}

TEST_F(ListenerTest, ACloseIsAnsweredAndABrokenFrameEndsTheSocket) {
  const std::string handshake(kHandshake);
  const std::string ping = R"({"id":1,"op":"ping"})";
  const std::string opened = "HTTP/1.1 101 Switching Protocols\r\n";

  const std::string answered = Exchange({handshake, ClientFrame(0x81, ping), ClientFrame(0x88, "")});
  EXPECT_THAT(answered, StartsWith(opened));
  EXPECT_THAT(answered, HasSubstr(R"({"id":1,)"));
  EXPECT_THAT(answered, EndsWith("\x88\x02\x03\xE8"));

  EXPECT_THAT(Exchange({handshake, ClientFrame(0x88, std::string("\x0F\xA0") + "bye")}),
              EndsWith("\r\n\r\n\x88\x02\x0F\xA0"));
  EXPECT_THAT(Exchange({handshake, ClientFrame(0x88, "\x03\xED")}), EndsWith("\r\n\r\n\x88\x02\x03\xEA"));

  const std::string refused = Exchange({handshake, ClientFrame(0x81, ping, false)});
  EXPECT_THAT(refused, StartsWith(opened));
  EXPECT_THAT(refused, EndsWith("\r\n\r\n\x88\x02\x03\xEA"));
}

TEST_F(ListenerTest, AMessageLargerThanTheGameSendsEndsTheSocketAndBeforeHelloOneLargerThanAHello) {
  const link::Client client(transport, clock, endpoint);
  const link::Session session = Await(client.AuthenticateSocial("practice:1:Ann", true, true));
  const auto ping = [](size_t size) {
    const std::string request = R"({"id":2,"op":"ping","pad":")";
    return request + std::string(size - request.size() - 2, 'x') + R"("})";
  };
  const testing::Matcher<std::string> answered = HasSubstr(R"({"id":2,)");
  const testing::Matcher<std::string> tooBig = EndsWith("\x88\x02\x03\xF1");
  const struct {
    bool hasSaidHello;
    size_t size;
    testing::Matcher<std::string> answer;
  } cases[] = {{false, kMaxGreetingBytes, answered},
               {false, kMaxGreetingBytes + 1, tooBig},
               {true, kMaxSocketMessageBytes, answered},
               {true, kMaxSocketMessageBytes + 1, tooBig}};
  for (const auto& [hasSaidHello, size, answer] : cases) {
    const auto raw = hasSaidHello ? Greeted(session) : Upgraded();
    const std::string frame = ClientFrame(0x81, ping(size));
    raw->write(frame.data(), std::ssize(frame));
    EXPECT_TRUE(Until([&] { return raw->bytesAvailable() > 0 || raw->state() != QTcpSocket::ConnectedState; }));
    EXPECT_THAT(raw->readAll().toStdString(), answer) << size;
  }
}

TEST_F(ListenerTest, AHandshakeWithoutAKeyOfSixteenBytesOrAnUpgradeTokenIsRefused) {
  const auto handshake = [](std::string_view key, std::string_view connection) {
    return Fill(
        "GET /socket HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: $\r\n"
        "Sec-WebSocket-Key: $\r\nSec-WebSocket-Version: 13\r\n\r\n",
        connection, key);
  };
  const std::string key = "dGhlIHNhbXBsZSBub25jZQ==";
  const struct {
    std::string request;
    std::string_view answer;
  } cases[] = {
      {handshake(key, "keep-alive, upgrade"), "HTTP/1.1 101 "},
      {handshake("x", "Upgrade"), "HTTP/1.1 400 "},
      {handshake("dGhlIHNhbXBsZSBub25j", "Upgrade"), "HTTP/1.1 400 "},
      {handshake("dGhlIHNhbXBsZSBub25jZQ=!", "Upgrade"), "HTTP/1.1 400 "},
      {handshake(key, "keep-alive"), "HTTP/1.1 400 "},
      {handshake(key, "Upgrades"), "HTTP/1.1 400 "},
  };
  for (const auto& [request, answer] : cases) {
    const auto raw = Connected();
    raw->write(request.data(), std::ssize(request));
    EXPECT_TRUE(Until([&] { return raw->canReadLine() || raw->state() != QTcpSocket::ConnectedState; }));
    EXPECT_THAT(raw->readLine().toStdString(), StartsWith(answer)) << request;
  }
}

TEST_F(ListenerTest, WhatWasWrittenGoesBeforeTheSocketEnds) {
  const auto raw = Upgraded("127.0.0.1", Buffer::Small);
  StopReading(*raw);
  const int pings = 40'000;
  std::string bytes;
  for (int ping = 0; ping < pings; ++ping) bytes += ClientFrame(0x89, std::string(125, 'p'));
  bytes += ClientFrame(0x88, "");
  raw->write(bytes.data(), std::ssize(bytes));
  // The house stops reading while its answers wait to be taken, so that not all of this may go before the client reads.
  UntilItTakesNoMore(*raw);
  Pass(0s);

  raw->setReadBufferSize(0);
  EXPECT_TRUE(Until([&] { return raw->state() == QTcpSocket::UnconnectedState; }));
  const std::string answered = raw->readAll().toStdString();
  EXPECT_EQ(answered.size(), pings * (2 + 125) + 4);
  EXPECT_TRUE(answered.ends_with("\x88\x02\x03\xE8"));
}

TEST_F(ListenerTest, WhatASocketsClientHasNotTakenOnceTheTimeToHangUpHasPassedGoesWithIt) {
  const link::Client client(transport, clock, endpoint);
  const link::Session session = Await(client.AuthenticateSocial("practice:1:Ann", true, true));
  const auto raw = Greeted(session, "127.0.0.1", Buffer::Tiny);
  StopReading(*raw);
  const std::string event(40'000, 'e');
  house.connections.Find(session.UserId())->Push(event);
  house.connections.Find(session.UserId())->Close();
  Pass(0s);

  Pass(kHangUpLimit);
  EXPECT_LT(Receive(*raw, event.size()), event.size());
  EXPECT_EQ(raw->state(), QTcpSocket::UnconnectedState);
}

TEST_F(ListenerTest, ASocketWhoseClientDoesNotReadIsReadNoFurtherAndAnsweredInFullOnceItReads) {
  const auto raw = Upgraded("127.0.0.1", Buffer::Small);
  StopReading(*raw);
  const std::string ping = ClientFrame(0x89, std::string(125, 'p'));
  const int pings = 200'000;
  std::string bytes;
  for (int sent = 0; sent < pings; ++sent) bytes += ping;
  raw->write(bytes.data(), std::ssize(bytes));
  ASSERT_TRUE(UntilItTakesNoMore(*raw));
  EXPECT_GT(raw->bytesToWrite(), 0);

  EXPECT_EQ(Receive(*raw, pings * (2 + 125)), pings * (2 + 125));
  EXPECT_EQ(raw->state(), QTcpSocket::ConnectedState);
}

TEST_F(ListenerTest, ASocketThatTheHouseReadsNoFurtherIsJudgedAtItsLimitByWhatItHadRead) {
  const auto pings = [](int count) {
    std::string bytes;
    for (int ping = 0; ping < count; ++ping) bytes += ClientFrame(0x89, std::string(125, 'p'));
    return bytes;
  };
  // Its pongs pile up in the house before its hello is due.
  const auto piling = Upgraded("127.0.0.1", Buffer::Small);
  StopReading(*piling);
  const std::string many = pings(200'000);
  piling->write(many.data(), std::ssize(many));
  ASSERT_TRUE(UntilItTakesNoMore(*piling));
  Pass(SocketSession::kHelloLimit + kHangUpLimit);
  EXPECT_TRUE(Until([&] { return piling->state() == QTcpSocket::UnconnectedState; }));

  // What came before its silence limit lies unread as it falls due, and the house has more to send before it reads on.
  const link::Session session = SignedIn("pushed");
  const auto pushed = Greeted(session, "127.0.0.1", Buffer::Small);
  StopReading(*pushed);
  Pass(SocketSession::kSilenceLimit - 1s);
  const std::string few = pings(300);
  pushed->write(few.data(), std::ssize(few));
  pushed->flush();
  clock.Advance(1s);
  house.connections.Find(session.UserId())->Push(std::string(200'000, 'e'));
  Pass(kHangUpLimit);
  EXPECT_TRUE(Until([&] { return pushed->state() == QTcpSocket::UnconnectedState || IsResetInItsSystem(*pushed); }));
}

TEST_F(ListenerTest, ASocketThatDoesNotReadIsCutOffOnceItLeavesMoreThanTheLargestFrame) {
  const link::Client client(transport, clock, endpoint);
  const link::Session session = Await(client.AuthenticateSocial("practice:1:Ann", true, true));
  const auto raw = Greeted(session, "127.0.0.1", Buffer::Small);
  const std::string event(60'000, 'e');
  const auto push = [&](int times) {
    int pushed = 0;
    for (Connections::Line* line; pushed < times && (line = house.connections.Find(session.UserId())); ++pushed) {
      line->Push(event);
      Pass(0s);
    }
    return pushed;
  };

  StopReading(*raw);
  EXPECT_EQ(push(16), 16);
  EXPECT_EQ(Receive(*raw, 16 * (4 + event.size())), 16 * (4 + event.size()));

  // What the system's own buffers take on the way counts for nothing.
  StopReading(*raw);
  EXPECT_LT(push(100), 100);
  raw->setReadBufferSize(0);
  EXPECT_TRUE(Until([&] { return raw->readAll().isEmpty() && raw->state() == QTcpSocket::UnconnectedState; }));
}

TEST_F(ListenerTest, AReplyOfWhichNothingIsSeenTakenEndsItsConnectionWithinTwentySeconds) {
  const link::Client client(transport, clock, endpoint);
  const std::string request = AskingForReplyOf(Await(client.AuthenticateSocial("practice:1:Ann", true, true)), 1 << 20);
  const auto taking = Connected();
  const auto leaving = Connected("127.0.0.1", Buffer::Small);
  StopReading(*leaving);
  for (QTcpSocket* raw : {taking.get(), leaving.get()}) raw->write(request.data(), std::ssize(request));
  EXPECT_GT(Receive(*taking, 1 << 20), 1 << 20);
  ASSERT_TRUE(UntilItTakesNoMore(*leaving));

  Pass(20s);
  EXPECT_LT(Receive(*leaving, 1 << 20), 1 << 20);
  EXPECT_EQ(AreOpen({taking.get(), leaving.get()}), (std::vector{true, false}));
}

TEST_F(ListenerTest, AClientThatGoesOnTakingItsReplyIsAnsweredAgainAndOneThatStopsIsEndedWithinTwentySeconds) {
  const link::Client client(transport, clock, endpoint);
  const int64_t size = 154'000;
  const std::string request = AskingForReplyOf(Await(client.AuthenticateSocial("practice:1:Ann", true, true)), size);
  const auto raw = Connected("127.0.0.1", Buffer::Tiny);
  // It takes at most 4 KB every 2 s, long after the house has handed the last of the reply to the system.
  raw->setReadBufferSize(4 << 10);
  raw->write(request.data(), std::ssize(request));
  std::string reply;
  while (!IsWholeReply(reply) && raw->state() == QTcpSocket::ConnectedState) {
    Until([&] { return raw->bytesAvailable() > 0 || raw->state() != QTcpSocket::ConnectedState; });
    reply += raw->readAll().toStdString();
    Pass(2s);
  }
  EXPECT_TRUE(IsWholeReply(reply)) << reply.size();
  EXPECT_THAT(LaunchConfigAnswer(*raw), StartsWith("HTTP/1.1 200 "));
  raw->readAll();

  raw->write(request.data(), std::ssize(request));
  Pass(20s);
  EXPECT_LT(Receive(*raw, size), size);
  EXPECT_EQ(raw->state(), QTcpSocket::UnconnectedState);
}

TEST_F(ListenerTest, AClientSeenTakingItsReplyMayShowItFarApartAndIsEndedOnceItStops) {
  const int64_t size = 40'000;
  const std::string request = AskingForReplyOf(SignedIn("taking"), size);
  const auto raw = Connected("127.0.0.1", Buffer::Tiny);
  // Its system shows its takings 18 s apart, and the first of them a little later still after the reply was written,
  // as one that reads every 9 s and shows it at every other read does.
  raw->setReadBufferSize(4 << 10);
  raw->write(request.data(), std::ssize(request));
  std::string reply;
  for (Duration wait = 19s; !IsWholeReply(reply) && raw->state() == QTcpSocket::ConnectedState; wait = 18s) {
    Pass(wait);
    Until([&] { return raw->bytesAvailable() > 0 || raw->state() != QTcpSocket::ConnectedState; });
    reply += raw->readAll().toStdString();
  }
  EXPECT_TRUE(IsWholeReply(reply)) << reply.size();
  EXPECT_THAT(LaunchConfigAnswer(*raw), StartsWith("HTTP/1.1 200 "));
  raw->readAll();

  raw->write(request.data(), std::ssize(request));
  Pass(9s);
  raw->readAll();
  Pass(45s);
  EXPECT_LT(Receive(*raw, size), size);
  EXPECT_EQ(raw->state(), QTcpSocket::UnconnectedState);
}

TEST_F(ListenerTest, ARequestThatHasComeWholeBehindAReplyStillBeingTakenIsAnsweredInItsTurn) {
  const link::Client client(transport, clock, endpoint);
  const std::string next = "GET /launch-config HTTP/1.1\r\nHost: 127.0.0.1:9\r\n\r\n";
  const std::string requests =
      AskingForReplyOf(Await(client.AuthenticateSocial("practice:1:Ann", true, true)), 112'000) + next;
  const auto raw = Connected("127.0.0.1", Buffer::Tiny);
  // It takes at most 4 KB every 2 s, and its next request waits whole behind the reply for a minute.
  raw->setReadBufferSize(4 << 10);
  raw->write(requests.data(), std::ssize(requests));
  std::string replies;
  const auto second = [&] { return replies.find("HTTP/1.1 ", 1); };
  while ((second() == std::string::npos || !IsWholeReply(replies.substr(second()))) &&
         raw->state() == QTcpSocket::ConnectedState) {
    Until([&] { return raw->bytesAvailable() > 0 || raw->state() != QTcpSocket::ConnectedState; });
    replies += raw->readAll().toStdString();
    Pass(2s);
  }
  EXPECT_TRUE(IsWholeReply(replies)) << replies.size();
  ASSERT_NE(second(), std::string::npos) << replies.size();
  EXPECT_THAT(replies.substr(second()), StartsWith("HTTP/1.1 200 "));
  EXPECT_EQ(raw->state(), QTcpSocket::ConnectedState);
}

TEST_F(ListenerTest, AClientThatTakesNothingIsEndedWithinTwentySecondsOfItsFirstReplyHoweverOftenItAsksAgain) {
  const int64_t size = 20'000;
  const std::string request = AskingForReplyOf(SignedIn("asking"), size);
  const auto raw = Connected("127.0.0.1", Buffer::Tiny);
  StopReading(*raw);
  for (int asked = 0; asked < 2; ++asked) {
    raw->write(request.data(), std::ssize(request));
    ASSERT_TRUE(UntilItTakesNoMore(*raw));
    Pass(15s);
  }
  EXPECT_LT(Receive(*raw, 2 * size), 2 * size);
  EXPECT_EQ(raw->state(), QTcpSocket::UnconnectedState);
}

TEST_F(ListenerTest, RequestsSentAtOnceAreAllAnsweredInOrderWhateverTheyAddUpTo) {
  const std::string launchConfig = "GET /launch-config HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  std::string launchConfigs;
  while (launchConfigs.size() < 2'000 * launchConfig.size()) launchConfigs += launchConfig;
  // Each is less than the house reads at a time, two of them more, and each of their replies takes long to go.
  const std::string large = AskingForReplyOf(SignedIn("asking"), 300'000, 12'000);
  const struct {
    std::string requests;
    int answers;
  } cases[] = {
      {launchConfigs, 2'000},
      {large + large + large + launchConfig, 4},
  };
  for (const auto& [requests, answers] : cases) {
    // It begins to read only once the house has filled what it reads ahead while its replies wait.
    const auto raw = Connected("127.0.0.1", Buffer::Small);
    StopReading(*raw);
    raw->write(requests.data(), std::ssize(requests));
    ASSERT_TRUE(UntilItTakesNoMore(*raw));
    raw->setReadBufferSize(0);
    std::string replies;
    int answered = 0;
    bool isLastLaunchConfig = false;
    Until([&] {
      replies += raw->readAll().toStdString();
      for (size_t length; (length = WholeReplyLength(replies)) > 0; ++answered) {
        isLastLaunchConfig = replies.starts_with("HTTP/1.1 200 ") && replies.find("\"ServerHost_P\"") < length;
        replies.erase(0, length);
      }
      return answered == answers || raw->state() != QTcpSocket::ConnectedState;
    });
    EXPECT_EQ(answered, answers);
    EXPECT_TRUE(isLastLaunchConfig);
    EXPECT_EQ(raw->state(), QTcpSocket::ConnectedState);
  }
}

TEST_F(ListenerTest, AReplyLeftUntakenInTheSystemEndsItsConnectionAndGoesWithIt) {
  const link::Client client(transport, clock, endpoint);
  // Small enough for the system to take all of it from the house, so that only the system's queue shows it untaken.
  const int64_t size = 48'000;
  const std::string request = AskingForReplyOf(Await(client.AuthenticateSocial("practice:1:Ann", true, true)), size);
  const auto raw = Connected("127.0.0.1", Buffer::Tiny);
  StopReading(*raw);
  raw->write(request.data(), std::ssize(request));
  ASSERT_TRUE(UntilItTakesNoMore(*raw));

  Pass(20s);
  EXPECT_LT(Receive(*raw, size), size);
  EXPECT_EQ(raw->state(), QTcpSocket::UnconnectedState);
}

TEST_F(ListenerTest, OnceUnfinishedRequestsHoldMoreThanTheirBudgetThoseThatHoldTheMostAreCutOff) {
  const std::string head = "POST /api/rpc HTTP/1.1\r\nContent-Length: 1000000\r\n\r\n";
  const int64_t most = 999'000;
  std::vector<std::unique_ptr<QTcpSocket>> holding;
  std::vector<QTcpSocket*> raws;
  for (int64_t held = 0; held <= Budgets::kMaxUnreadBytes;) {
    holding.push_back(Connected());
    raws.push_back(holding.back().get());
    const std::string request = head + std::string(holding.size() == 1 ? most / 2 : most, 'x');
    holding.back()->write(request.data(), std::ssize(request));
    held += std::ssize(request);
  }
  EXPECT_TRUE(Until([&] {
    return std::ranges::all_of(
        raws, [](QTcpSocket* raw) { return raw->bytesToWrite() == 0 || raw->state() != QTcpSocket::ConnectedState; });
  }));
  Pass(0s);
  const std::vector<bool> open = AreOpen(raws);
  EXPECT_EQ(std::ranges::count(open, false), 1);
  EXPECT_TRUE(open.front());
}

TEST_F(ListenerTest, AnyFrameKeepsTheSocketOpenUntilTenSecondsOfSilence) {
  const link::Client client(transport, clock, endpoint);
  const link::Session session = Await(client.AuthenticateSocial("practice:1:Ann", true, true));
  const struct {
    std::string first;
    std::string next;
  } beats[] = {{ClientFrame(0x8A, ""), ClientFrame(0x8A, "")},
               {ClientFrame(0x89, ""), ClientFrame(0x89, "")},
               {ClientFrame(0x82, "x"), ClientFrame(0x82, "x")},
               {ClientFrame(0x01, R"({"id":1,)"), ClientFrame(0x00, " ")}};
  for (const auto& [first, next] : beats) {
    const auto raw = Greeted(session);
    for (int beat = 0; beat < 6; ++beat) {
      const std::string& frame = beat == 0 ? first : next;
      raw->write(frame.data(), std::ssize(frame));
      Pass(2s);
    }
    EXPECT_EQ(raw->state(), QTcpSocket::ConnectedState) << testing::PrintToString(first);
    Pass(10s);
    EXPECT_TRUE(Until([&] { return raw->state() == QTcpSocket::UnconnectedState; }));
  }
}

TEST_F(ListenerTest, AFrameThatCameWithinItsTimeLimitIsJudgedHoweverLateTheHouseReadsIt) {
  const link::Session session = SignedIn("late");
  const std::string hello = ClientFrame(0x81, Fill(R"({"id":1,"op":"hello","token":"$"})", session.Token()));
  const std::string ping = ClientFrame(0x89, "");
  const struct {
    bool hasSaidHello;
    std::string inTime;
    /// Written once the limit has passed, before the house has read what came in time.
    std::string late;
    bool isKept;
  } cases[] = {
      {false, hello, "", true},
      {false, ping, hello, false},
      {true, ping, "", true},
  };
  for (const auto& [hasSaidHello, inTime, late, isKept] : cases) {
    const auto raw = hasSaidHello ? Greeted(session) : Upgraded();
    Pass((hasSaidHello ? SocketSession::kSilenceLimit : SocketSession::kHelloLimit) - 1s);
    // Each lies in the house's system, unread, as the limit passes.
    raw->write(inTime.data(), std::ssize(inTime));
    raw->flush();
    clock.Advance(1s);
    raw->write(late.data(), std::ssize(late));
    raw->flush();
    ASSERT_TRUE(Until([&] { return raw->bytesAvailable() > 0 || raw->state() != QTcpSocket::ConnectedState; }));
    Pass(0s);
    const std::string answer = raw->readAll().toStdString();
    EXPECT_EQ(!answer.ends_with("\x88\x02\x03\xE8"), isKept) << testing::PrintToString(inTime);
    if (inTime == hello) EXPECT_THAT(answer, HasSubstr(R"({"id":1,"result":{}})"));
  }
}

TEST_F(ListenerTest, AnUnfinishedRequestHasTenSecondsButAConnectionBetweenRequestsMayIdle) {
  const auto silent = Connected();
  const auto trickling = Connected();
  const auto withoutItsBody = Connected();
  const auto idle = Served();
  trickling->write("GET /launch-config HTTP/1.1\r\n");
  withoutItsBody->write("POST /api/rpc HTTP/1.1\r\nContent-Length: 100\r\n\r\n{");
  Pass(9s);
  EXPECT_EQ(AreOpen({silent.get(), trickling.get(), withoutItsBody.get(), idle.get()}),
            (std::vector{true, true, true, true}));
  trickling->write("Host: 127.0.0.1:9\r\n");
  withoutItsBody->write(R"("rpc_id":)");
  Pass(1s);
  EXPECT_EQ(AreOpen({silent.get(), trickling.get(), withoutItsBody.get(), idle.get()}),
            (std::vector{false, false, false, true}));
  EXPECT_THAT(silent->readAll().toStdString(), StartsWith("HTTP/1.1 408 "));
  EXPECT_THAT(trickling->readAll().toStdString(), StartsWith("HTTP/1.1 408 "));
  EXPECT_THAT(withoutItsBody->readAll().toStdString(), StartsWith("HTTP/1.1 408 "));

  idle->write("GET /launch-config HTTP/1.1\r\n");
  Pass(9s);
  EXPECT_EQ(AreOpen({idle.get()}), std::vector{true});
  Pass(1s);
  EXPECT_EQ(AreOpen({idle.get()}), std::vector{false});
  EXPECT_THAT(idle->readAll().toStdString(), StartsWith("HTTP/1.1 408 "));
}

TEST_F(ListenerTest, ARequestThatCameWholeWithinItsTenSecondsIsServedHoweverLateTheHouseReadsIt) {
  const std::string request = "GET /launch-config HTTP/1.1\r\nHost: 127.0.0.1:9\r\n\r\n";
  const struct {
    std::string inTime;
    /// Written once the limit has passed, before the house has read what came in time.
    std::string late;
    std::string_view answer;
  } cases[] = {
      {request, "", "HTTP/1.1 200 "},
      {request.substr(0, 20), request.substr(20), "HTTP/1.1 408 "},
  };
  for (const auto& [inTime, late, answer] : cases) {
    const auto raw = Connected();
    Pass(9s);
    // It lies in the house's system, unread, as the limit passes.
    raw->write(inTime.data(), std::ssize(inTime));
    raw->flush();
    clock.Advance(1s);
    raw->write(late.data(), std::ssize(late));
    raw->flush();
    EXPECT_TRUE(Until([&] { return raw->canReadLine() || raw->state() != QTcpSocket::ConnectedState; }));
    EXPECT_THAT(raw->readLine().toStdString(), StartsWith(answer)) << testing::PrintToString(late);
  }
}

TEST_F(ListenerTest, AnAddressWithTooManyConnectionsIsRefusedAnotherOne) {
  std::vector<std::unique_ptr<QTcpSocket>> open;
  while (std::ssize(open) < Listener::kMaxConnectionsPerAddress) open.push_back(Served());
  const auto refused = Connected();
  EXPECT_TRUE(Until([&] { return refused->state() == QTcpSocket::UnconnectedState; }));
  const std::string answer = refused->readAll().toStdString();
  EXPECT_THAT(answer, StartsWith("HTTP/1.1 503 "));
  EXPECT_THAT(answer, HasSubstr("\r\nRetry-After: 10\r\n"));

  open.front()->write("GET /launch-config HTTP/1.1\r\nHost: 127.0.0.1:9\r\n\r\n");
  EXPECT_TRUE(Until([&] { return open.front()->bytesAvailable() > 0; }));
  open.pop_back();
  Pass(0s);
  const auto admitted = Served();
}

TEST_F(ListenerTest, AnAddressThatIsTurnedAwayHasAFewPlacesForItAndWhatItSendsBeyondIsDroppedAtOnce) {
  std::vector<std::unique_ptr<QTcpSocket>> open;
  while (std::ssize(open) < Listener::kMaxConnectionsPerAddress) open.push_back(Served());
  std::vector<std::unique_ptr<QTcpSocket>> lingering;
  while (std::ssize(lingering) < Listener::kMaxTurnedAwayPerAddress) lingering.push_back(Deaf());
  Pass(0s);
  const auto surplus = Connected();
  EXPECT_TRUE(IsDropped(*surplus));
  const auto player = Served("127.0.0.2");
}

/// A house whose budgets for what its connections hold are a few kilobytes, so that a test passes them quickly.
class SmallBudgetsTest : public ListenerTest {
 protected:
  static constexpr int64_t kBudget = 31'000;

  SmallBudgetsTest() { endpoint.port = QUrl(listener.Url("/").c_str()).port(); }

  Listener listener{
      "127.0.0.1", 0, house.api, house, house.sessions, {.maxUnsentBytes = kBudget, .maxUnreadBytes = kBudget}};
};

TEST_F(SmallBudgetsTest, OnceUnfinishedMessagesHoldMoreThanTheirBudgetOnlyAsManyAsNeededAreCutOff) {
  const link::Client client(transport, clock, endpoint);
  const auto seated = Greeted(Await(client.AuthenticateSocial("practice:1:Ann", true, true)), "127.0.0.9");
  const auto idle = Served("127.0.0.8");
  // Twelve of 3,000 bytes pass the budget by two.
  const std::string unfinished = ClientFrame(0x01, std::string(3'000, 'm'));
  std::vector<std::unique_ptr<QTcpSocket>> holding;
  for (int each = 0; each < 12; ++each) {
    holding.push_back(Upgraded(QString("127.0.0.%1").arg(2 + each % 4)));
    holding.back()->write(unfinished.data(), std::ssize(unfinished));
    Until([&] { return holding.back()->bytesToWrite() == 0; });
    Pass(0s);
  }
  Pass(0s);
  std::vector<QTcpSocket*> raws;
  for (const auto& raw : holding) raws.push_back(raw.get());
  EXPECT_EQ(std::ranges::count(AreOpen(raws), false), 2);
  EXPECT_EQ(AreOpen({seated.get(), idle.get()}), (std::vector{true, true}));
}

TEST_F(SmallBudgetsTest, HeadsThatWaitForTheirBodiesCountAtWhatTheyWeighAndOnlyAsManyAsNeededAreCutOff) {
  const auto seated = Greeted(SignedIn("seated"), "127.0.0.9");
  const auto idle = Served("127.0.0.8");
  // Sixty short fields take a few hundred bytes on the wire, and about seven thousand once parsed: four such heads
  // fit in the budget and five do not.
  std::string head = "POST /api/rpc HTTP/1.1\r\nContent-Length: 100\r\n";
  for (int field = 0; field < 60; ++field) head += Fill("x$:\r\n", field);
  head += "\r\n";
  std::vector<std::unique_ptr<QTcpSocket>> holding;
  std::vector<QTcpSocket*> raws;
  for (int each = 0; each < 6; ++each) {
    holding.push_back(Connected(QString("127.0.0.%1").arg(2 + each % 4)));
    raws.push_back(holding.back().get());
    holding.back()->write(head.data(), std::ssize(head));
    Until([&] { return holding.back()->bytesToWrite() == 0; });
    Pass(0s);
  }
  Pass(0s);
  EXPECT_EQ(std::ranges::count(AreOpen(raws), false), 2);
  EXPECT_EQ(AreOpen({seated.get(), idle.get()}), (std::vector{true, true}));
}

TEST_F(SmallBudgetsTest, AReplyThatIsNotTakenCountsAgainstTheBudgetForWhatGoesUnsent) {
  const link::Client client(transport, clock, endpoint);
  const link::Session session = Await(client.AuthenticateSocial("practice:1:Ann", true, true));
  const auto seated = Greeted(session, "127.0.0.9");
  const auto idle = Served("127.0.0.8");
  const std::string request = AskingForReplyOf(session, 4 * kBudget);
  const auto leaving = Connected("127.0.0.2", Buffer::Small);
  StopReading(*leaving);
  leaving->write(request.data(), std::ssize(request));
  Pass(0s);
  EXPECT_LT(Receive(*leaving, 4 * kBudget), 4 * kBudget);
  EXPECT_EQ(AreOpen({leaving.get(), seated.get(), idle.get()}), (std::vector{false, true, true}));
}

TEST_F(SmallBudgetsTest, AConnectionCutOffForWhatItLeavesUntakenLosesWhatTheSystemStillHeldForIt) {
  const link::Session session = SignedIn("asking");
  // Small enough to go wholly to the system, and to take most of the budget.
  const int64_t size = 28'000;
  const std::string request = AskingForReplyOf(session, size);
  const auto leaving = Connected("127.0.0.2", Buffer::Tiny);
  StopReading(*leaving);
  leaving->write(request.data(), std::ssize(request));
  ASSERT_TRUE(UntilItTakesNoMore(*leaving));
  Pass(0s);

  const std::string another = AskingForReplyOf(session, 15'000);
  const auto asking = Connected("127.0.0.3");
  asking->write(another.data(), std::ssize(another));
  EXPECT_GT(Receive(*asking, 15'000), 15'000);
  EXPECT_LT(Receive(*leaving, size), size);
  EXPECT_EQ(AreOpen({leaving.get(), asking.get()}), (std::vector{false, true}));
}

TEST_F(SmallBudgetsTest, AReplyTakenAsItComesIsNotCutWhileAnOlderReplyOrFrameLiesUntaken) {
  const link::Session session = SignedIn("asking");
  // Less than the reply that comes after it, which passes the budget.
  const int64_t size = 12'000;
  for (const bool isSocket : {false, true}) {
    const auto leaving = isSocket ? Greeted(session, "127.0.0.2", Buffer::Tiny) : Connected("127.0.0.2", Buffer::Tiny);
    StopReading(*leaving);
    if (isSocket) {
      house.connections.Find(session.UserId())->Push(std::string(size, 'e'));
    } else {
      const std::string request = AskingForReplyOf(session, size);
      leaving->write(request.data(), std::ssize(request));
    }
    ASSERT_TRUE(UntilItTakesNoMore(*leaving));
    Pass(1s);

    const std::string another = AskingForReplyOf(session, 25'000);
    const auto asking = Connected("127.0.0.3");
    asking->write(another.data(), std::ssize(another));
    EXPECT_GT(Receive(*asking, 25'000), 25'000) << isSocket;
    EXPECT_LT(Receive(*leaving, size), size) << isSocket;
    EXPECT_EQ(AreOpen({leaving.get(), asking.get()}), (std::vector{false, true})) << isSocket;
  }
}

TEST_F(SmallBudgetsTest, AConnectionCutOffForItsUnfinishedRequestLosesTheReplyThatTheSystemStillHeldForIt) {
  const int64_t size = 20'000;
  const std::string request = AskingForReplyOf(SignedIn("asking"), size);
  const auto leaving = Connected("127.0.0.2", Buffer::Tiny);
  StopReading(*leaving);
  leaving->write(request.data(), std::ssize(request));
  ASSERT_TRUE(UntilItTakesNoMore(*leaving));
  Pass(0s);

  const std::string unfinished =
      "POST /api/rpc HTTP/1.1\r\nContent-Length: 100000\r\n\r\n" + std::string(kBudget + 4'000, 'x');
  leaving->write(unfinished.data(), std::ssize(unfinished));
  UntilItTakesNoMore(*leaving);
  Pass(0s);
  EXPECT_LT(Receive(*leaving, size), size);
  EXPECT_EQ(leaving->state(), QTcpSocket::UnconnectedState);
}

TEST_F(SmallBudgetsTest, ASocketCutOffForTheBudgetLosesWhatTheSystemStillHeldForIt) {
  const link::Session session = SignedIn("cut");
  const auto raw = Greeted(session, "127.0.0.2", Buffer::Tiny);
  StopReading(*raw);
  // The first goes wholly to the system, which would deliver it after the end; the second passes the budget.
  const std::string event(24'000, 'e');
  house.connections.Find(session.UserId())->Push(event);
  Pass(0s);
  house.connections.Find(session.UserId())->Push(event);
  Pass(0s);
  EXPECT_LT(Receive(*raw, 4 + event.size()), 4 + event.size());
  EXPECT_EQ(raw->state(), QTcpSocket::UnconnectedState);
}

/// A house whose connections' work takes no time, but for what the test says that a request takes.
class TimedTurnsTest : public ListenerTest {
 protected:
  TimedTurnsTest() {
    endpoint.port = QUrl(listener.Url("/").c_str()).port();
    // A request of one that the test names costly takes a tenth of a second; the house hears of it in the order it
    // serves them.
    house.procedures.Add("work", [this](const Account&, const std::string& payload) {
      served.push_back(payload);
      if (payload.starts_with("costly")) now += 100ms;
      return std::string("{}");
    });
  }

  /// Three requests of the work procedure, named after their sender, in one write.
  static void Work(QTcpSocket& raw, std::string_view name) {
    std::string frames;
    for (int each = 1; each <= 3; ++each) {
      frames += ClientFrame(0x81, Fill(R"({"id":$,"op":"rpc","rpc_id":"work","payload":"$ $"})", 1 + each, name, each));
    }
    raw.write(frames.data(), std::ssize(frames));
  }

  Duration now{};
  std::vector<std::string> served;
  Listener listener{"127.0.0.1", 0, house.api, house, house.sessions, {.reading = [this] { return now; }}};
};

TEST_F(TimedTurnsTest, AnAddressWhoseRequestTookMoreThanItsShareWaitsWhileAnotherIsServed) {
  const link::Client client(transport, clock, endpoint);
  const auto costly = Greeted(Await(client.AuthenticateSocial("practice:1:Ann", true, true)), "127.0.0.2");
  const auto cheap = Greeted(Await(client.AuthenticateSocial("practice:2:Bob", true, true)), "127.0.0.3");
  Work(*costly, "costly");
  ASSERT_TRUE(Until([&] { return !served.empty(); }));
  Work(*cheap, "cheap");
  ASSERT_TRUE(Until([&] { return served.size() == 6; }));
  EXPECT_THAT(served, testing::ElementsAre("costly 1", "cheap 1", "cheap 2", "cheap 3", "costly 2", "costly 3"));
}

TEST_F(TimedTurnsTest, AnAddressWhoseRequestOverHttpTookMoreThanItsShareWaitsWhileAnotherIsServed) {
  const auto work = [](const link::Session& session, std::string_view name) {
    std::string requests;
    for (int each = 1; each <= 3; ++each) {
      const std::string body = Fill(R"({"rpc_id":"work","payload":"$ $"})", name, each);
      requests += Fill("POST /api/rpc HTTP/1.1\r\nAuthorization: Bearer $\r\nContent-Length: $\r\n\r\n$",
                       session.Token(), body.size(), body);
    }
    return requests;
  };
  const std::string costlyWork = work(SignedIn("costly"), "costly");
  const std::string cheapWork = work(SignedIn("cheap"), "cheap");
  const auto costly = Connected("127.0.0.2");
  const auto cheap = Connected("127.0.0.3");
  costly->write(costlyWork.data(), std::ssize(costlyWork));
  ASSERT_TRUE(Until([&] { return !served.empty(); }));
  cheap->write(cheapWork.data(), std::ssize(cheapWork));
  ASSERT_TRUE(Until([&] { return served.size() == 6; }));
  EXPECT_THAT(served, testing::ElementsAre("costly 1", "cheap 1", "cheap 2", "cheap 3", "costly 2", "costly 3"));
}

/// While its house is made, the process may open only a few descriptors beyond those that the house keeps for itself.
struct FewDescriptors {
  explicit FewDescriptors(int connections) {
    getrlimit(RLIMIT_NOFILE, &usual);
    rlimit few = usual;
    few.rlim_cur = 64 + connections;
    setrlimit(RLIMIT_NOFILE, &few);
  }
  rlimit usual{};
};

/// A house on a real port, with descriptors for eight connections: six to admit and two to turn away.
class CrowdedListenerTest : protected FewDescriptors, public ListenerTest {
 protected:
  CrowdedListenerTest() : FewDescriptors(8) { setrlimit(RLIMIT_NOFILE, &usual); }
};

/// Likewise with forty: thirty to admit and ten to turn away.
class FullListenerTest : protected FewDescriptors, public ListenerTest {
 protected:
  FullListenerTest() : FewDescriptors(40) { setrlimit(RLIMIT_NOFILE, &usual); }
};

TEST_F(CrowdedListenerTest, AFullHouseTurnsConnectionsAwayAndDropsAtOnceThoseThatItHasNoPlaceToAnswer) {
  std::vector<std::unique_ptr<QTcpSocket>> admitted = ServedFrom({1, 1, 1, 1, 1, 1});
  const auto refused = Connected();
  EXPECT_TRUE(Until([&] { return refused->state() == QTcpSocket::UnconnectedState; }));
  const std::string answer = refused->readAll().toStdString();
  EXPECT_THAT(answer, StartsWith("HTTP/1.1 503 "));
  EXPECT_THAT(answer, HasSubstr("\r\nRetry-After: 10\r\n"));
  Pass(0s);

  // Those being turned away hold descriptors too. While they hold every place, another from their address is dropped
  // at once, and one from an address that holds none takes the oldest of their places. That one is reset, so that
  // the system lets go of it too, though its client has not taken its answer.
  const auto lingering = Deaf();
  const auto alsoLingering = Deaf();
  Pass(0s);
  const auto surplus = Connected();
  EXPECT_TRUE(IsDropped(*surplus));
  const auto other = Connected("127.0.0.2");
  EXPECT_TRUE(Until([&] { return other->state() == QTcpSocket::UnconnectedState; }));
  EXPECT_THAT(other->readAll().toStdString(), StartsWith("HTTP/1.1 503 "));
  EXPECT_TRUE(Until([&] { return IsResetInItsSystem(*lingering); }));
  EXPECT_FALSE(IsResetInItsSystem(*alsoLingering));

  admitted.pop_back();
  Pass(0s);
  const auto served = Served();
}

TEST_F(FullListenerTest, AFullHouseAnswersEveryAddressAtOnceWhileOneSendsMoreThanItsPlaces) {
  const auto admitted = ServedFrom(std::vector(30, 1));
  std::vector<std::unique_ptr<QTcpSocket>> lingering;
  while (std::ssize(lingering) < Listener::kMaxTurnedAwayPerAddress) lingering.push_back(Deaf("127.0.0.2"));
  Pass(0s);
  const auto surplus = Connected("127.0.0.2");
  EXPECT_TRUE(IsDropped(*surplus));
  for (const char* player : {"127.0.0.3", "127.0.0.4"}) {
    const auto refused = Connected(player);
    EXPECT_TRUE(Until([&] { return refused->state() == QTcpSocket::UnconnectedState; }));
    EXPECT_THAT(refused->readAll().toStdString(), StartsWith("HTTP/1.1 503 ")) << player;
  }
}

TEST_F(FullListenerTest, WhileAddressesThatStormHoldEveryPlaceForTurningAwayOthersAreStillAnsweredAtOnce) {
  const auto admitted = ServedFrom(std::vector(30, 1));
  std::vector<std::unique_ptr<QTcpSocket>> lingering;
  while (std::ssize(lingering) < Listener::kMaxTurnedAwayPerAddress) lingering.push_back(Deaf("127.0.0.2"));
  while (std::ssize(lingering) < 10) lingering.push_back(Deaf("127.0.0.5"));
  Pass(0s);
  for (const char* player : {"127.0.0.3", "127.0.0.4", "127.0.0.3"}) {
    const auto refused = Connected(player);
    EXPECT_TRUE(Until([&] { return refused->state() == QTcpSocket::UnconnectedState; })) << player;
    EXPECT_THAT(refused->readAll().toStdString(), StartsWith("HTTP/1.1 503 ")) << player;
  }
}

TEST_F(FullListenerTest, ANewcomerBelowItsShareTakesThePlaceOfTheLongestIdleOfTheAddressThatHoldsTheMost) {
  const link::Session session = SignedIn("sitting");
  std::vector<std::unique_ptr<QTcpSocket>> admitted;
  admitted.push_back(Greeted(session, FloodAddress(0)));
  Pass(1s);
  while (admitted.size() < 20) admitted.push_back(Upgraded(FloodAddress(0)));
  while (admitted.size() < 30) admitted.push_back(Served(FloodAddress(1)));
  std::vector<QTcpSocket*> raws;
  for (const auto& raw : admitted) raws.push_back(raw.get());

  // Of 30 places, two addresses have a share of 15: the one that holds 10 may have one of the other's 20, and that
  // goes from the socket that has sat since it said hello. Its session learns of it, as of any drop.
  const auto newcomer = Served(FloodAddress(1));
  EXPECT_TRUE(IsDropped(*admitted.front()));
  Pass(0s);
  EXPECT_EQ(house.connections.Find(session.UserId()), nullptr);
  EXPECT_EQ(std::ranges::count(AreOpen(raws), false), 1);

  // One that holds its share already is turned away.
  const auto refused = Connected(FloodAddress(0));
  EXPECT_TRUE(Until([&] { return refused->state() == QTcpSocket::UnconnectedState; }));
  EXPECT_THAT(refused->readAll().toStdString(), StartsWith("HTTP/1.1 503 "));
  EXPECT_EQ(std::ranges::count(AreOpen(raws), false), 1);
}

TEST_F(FullListenerTest, AFullHouseMakesRoomForANewcomerOnlyWhereAnAddressHoldsMoreThanItsShare) {
  const struct {
    std::vector<int> holdings;
    /// Of the addresses that hold places, or one of its own past them.
    size_t from;
    bool isAdmitted;
  } cases[] = {
      {std::vector(30, 1), 30, false},
      {std::vector(15, 2), 15, true},
      {{15, 15}, 2, true},
      {{15, 15}, 1, false},
      {{25, 5}, 1, true},
  };
  for (const auto& [holdings, from, isAdmitted] : cases) {
    std::vector<std::unique_ptr<QTcpSocket>> admitted = ServedFrom(holdings);
    const auto newcomer = Connected(FloodAddress(from));
    newcomer->write("GET /launch-config HTTP/1.1\r\nHost: 127.0.0.1:9\r\n\r\n");
    EXPECT_TRUE(Until([&] { return newcomer->canReadLine() || newcomer->state() != QTcpSocket::ConnectedState; }));
    EXPECT_THAT(newcomer->readLine().toStdString(), StartsWith(isAdmitted ? "HTTP/1.1 200 " : "HTTP/1.1 503 "))
        << testing::PrintToString(holdings) << " from " << from;
    admitted.clear();
    Pass(0s);
  }
}

TEST_F(FullListenerTest, AFullHouseMakesRoomWithConnectionsThatWaitForNothingAndKeepsThoseThatAreServed) {
  // The rest of the address's places are held by keep-alive connections that have been answered, or by sockets that
  // have said hello and keep silent.
  for (const bool areSockets : {false, true}) {
    // Its reply soon sits whole in the system, which then tells the house nothing of its client taking it.
    const std::string request = AskingForReplyOf(SignedIn("taking"), 48'000);
    auto taking = Connected(FloodAddress(0), Buffer::Tiny);
    taking->setReadBufferSize(4 << 10);
    taking->write(request.data(), std::ssize(request));
    ASSERT_TRUE(Until([&] { return taking->bytesAvailable() > 0; }));
    Pass(1s);
    auto pinging = Greeted(SignedIn("pinging"), FloodAddress(0));
    std::vector<std::unique_ptr<QTcpSocket>> rest;
    while (rest.size() < 18) {
      rest.push_back(areSockets ? Greeted(SignedIn(Fill("silent $", rest.size())), FloodAddress(0))
                                : Served(FloodAddress(0)));
    }
    auto others = ServedFrom({0, 10});
    std::vector<QTcpSocket*> raws;
    for (const auto& raw : rest) raws.push_back(raw.get());
    Pass(1s);

    // The taking client takes 4 KB every 2 s, and the socket pings as often.
    std::string reply;
    const auto meanwhile = [&] {
      reply += taking->readAll().toStdString();
      const std::string ping = ClientFrame(0x89, "");
      pinging->write(ping.data(), std::ssize(ping));
      pinging->readAll();
      Pass(2s);
    };
    meanwhile();
    // Answered since the socket last pinged, they still wait for nothing.
    for (const auto& raw : rest) {
      if (!areSockets) ServeAgain(*raw);
    }
    std::vector<std::unique_ptr<QTcpSocket>> newcomers;
    for (size_t from = 2; from < 6; ++from) newcomers.push_back(Served(FloodAddress(from)));
    Pass(0s);
    EXPECT_EQ(std::ranges::count(AreOpen(raws), false), 4) << areSockets;
    std::vector<QTcpSocket*> came;
    for (const auto& raw : newcomers) came.push_back(raw.get());
    EXPECT_EQ(AreOpen(came), std::vector(4, true)) << areSockets;

    for (int round = 0; round < 30 && !IsWholeReply(reply) && taking->state() == QTcpSocket::ConnectedState; ++round) {
      meanwhile();
    }
    EXPECT_TRUE(IsWholeReply(reply)) << areSockets << " " << reply.size();
    EXPECT_EQ(AreOpen({taking.get(), pinging.get()}), (std::vector{true, true})) << areSockets;
    for (auto* all : {&newcomers, &rest, &others}) all->clear();
    taking.reset();
    pinging.reset();
    Pass(0s);
  }
}

TEST_F(FullListenerTest, ANewcomerTakesThePlaceOfTheLongestIdleRatherThanTheOldest) {
  // A connection is idle since its client last sent something or, over HTTP, took its reply. What the house pushes to
  // a socket is the house's own doing.
  for (const bool areSockets : {false, true}) {
    std::vector<link::Session> sessions;
    std::vector<std::unique_ptr<QTcpSocket>> admitted;
    const auto admit = [&] {
      if (!areSockets) return admitted.push_back(Served(FloodAddress(0)));
      sessions.push_back(SignedIn(Fill("socket $", admitted.size())));
      admitted.push_back(Greeted(sessions.back(), FloodAddress(0)));
    };
    for (const Duration later : {1s, 1s, 1s}) {
      admit();
      Pass(later);
    }
    while (admitted.size() < 20) admit();
    auto others = ServedFrom({0, 10});
    Pass(1s);
    if (areSockets) {
      // The oldest sends a frame that needs no answer, and the next is pushed to.
      const std::string pong = ClientFrame(0x8A, "");
      admitted[0]->write(pong.data(), std::ssize(pong));
      house.connections.Find(sessions[1].UserId())->Push("{}");
      ASSERT_TRUE(Until([&] { return admitted[1]->bytesAvailable() > 0; }));
      admitted[1]->readAll();
    } else {
      ServeAgain(*admitted.front());
    }
    std::vector<QTcpSocket*> raws;
    for (const auto& raw : admitted) raws.push_back(raw.get());

    auto newcomer = Served(FloodAddress(2));
    EXPECT_TRUE(IsDropped(*admitted[1])) << areSockets;
    Pass(0s);
    EXPECT_EQ(std::ranges::count(AreOpen(raws), false), 1) << areSockets;
    for (auto* all : {&admitted, &others}) all->clear();
    newcomer.reset();
    Pass(0s);
  }
}

TEST_F(FullListenerTest, WhereNoneWaitsForNothingTheLongestIdleGoesAPlayerAtATableLastAndTheSystemDropsItsReply) {
  FakeMatch match(house.matches);
  const link::Session seated = SignedIn("seated");
  house.ledger.Enter("m1", seated.UserId());
  std::vector<std::unique_ptr<QTcpSocket>> admitted;
  admitted.push_back(Greeted(seated, FloodAddress(0)));
  match.Join(house.accounts.Get(seated.UserId()));
  Pass(1s);
  // Each leaves a reply that the system holds for it, untaken.
  const int64_t size = 48'000;
  const std::string request = AskingForReplyOf(SignedIn("asking"), size);
  for (const Duration later : {1s, 0s}) {
    while (admitted.size() < (later > 0s ? 2 : 20)) {
      admitted.push_back(Connected(FloodAddress(0), Buffer::Tiny));
      StopReading(*admitted.back());
      admitted.back()->write(request.data(), std::ssize(request));
      ASSERT_TRUE(Until([&] { return admitted.back()->bytesAvailable() > 0; }));
    }
    // What the system took in as it came, the house would otherwise see taken after it has looked, as if its client
    // took it then.
    ASSERT_TRUE(
        Until([&] { return std::ranges::all_of(admitted, [&](const auto& raw) { return IsAllAcknowledged(*raw); }); }));
    Pass(later);
  }
  const auto others = ServedFrom({0, 10});
  std::vector<QTcpSocket*> raws;
  for (const auto& raw : admitted) raws.push_back(raw.get());

  const auto newcomer = Served(FloodAddress(2));
  EXPECT_LT(Receive(*admitted[1], size), size);
  EXPECT_EQ(admitted[1]->state(), QTcpSocket::UnconnectedState);
  Pass(0s);
  EXPECT_EQ(std::ranges::count(AreOpen(raws), false), 1);
  EXPECT_NE(house.connections.Find(seated.UserId()), nullptr);
}

TEST_F(FullListenerTest, ASocketThatTheFullHouseEndsIsWrittenToNoMoreWhileItsSessionHasYetToLearnOfIt) {
  std::vector<link::Session> sessions;
  std::vector<std::unique_ptr<QTcpSocket>> admitted;
  while (admitted.size() < 20) {
    sessions.push_back(SignedIn(Fill("socket $", admitted.size())));
    admitted.push_back(Greeted(sessions.back(), FloodAddress(0)));
  }
  while (admitted.size() < 30) admitted.push_back(Served(FloodAddress(1)));

  // Each of those that the house still knows is pushed to at every turn of the loop, until one has gone for the
  // newcomer: the one that goes is pushed to in between.
  const QtWarnings warnings;
  QTcpSocket newcomer;
  newcomer.bind(QHostAddress(FloodAddress(1)));
  newcomer.connectToHost(QHostAddress::LocalHost, endpoint.port);
  EXPECT_TRUE(Until([&] {
    int64_t found = 0;
    for (const link::Session& each : sessions) {
      if (Connections::Line* line = house.connections.Find(each.UserId())) {
        line->Push("{}");
        ++found;
      }
    }
    return found < std::ssize(sessions);
  }));
  EXPECT_THAT(warnings.lines, IsEmpty());
}

TEST_F(FullListenerTest, AConnectionThatTheFullHouseEndsIsSaidNothingMoreAsItsTimeRunsOutBeforeTheHouseLetsGo) {
  // They have sent nothing, and their 10 s for a request run out together.
  std::vector<std::unique_ptr<QTcpSocket>> admitted;
  while (admitted.size() < 20) admitted.push_back(Connected(FloodAddress(0)));
  while (admitted.size() < 30) admitted.push_back(Served(FloodAddress(1)));
  Pass(9s);

  // One goes for the newcomer, and its time runs out before the house has let go of it.
  const QtWarnings warnings;
  QTcpSocket newcomer;
  newcomer.bind(QHostAddress(FloodAddress(2)));
  newcomer.connectToHost(QHostAddress::LocalHost, endpoint.port);
  for (const QDeadlineTimer patience(20s); !patience.hasExpired();) {
    QCoreApplication::processEvents();
    if (std::ranges::any_of(admitted, [](const auto& raw) { return IsResetInItsSystem(*raw); })) break;
  }
  clock.Advance(1s);
  Pass(0s);
  EXPECT_EQ(newcomer.state(), QTcpSocket::ConnectedState);
  EXPECT_THAT(warnings.lines, IsEmpty());
}

}  // namespace
}  // namespace velmora::house
