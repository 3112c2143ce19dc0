#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QUrl>

#include "../HouseTest.h"
#include "ClientFrame.h"
#include "platform/link/Client.h"
#include "platform/link/NetworkTransport.h"
#include "platform/link/Socket.h"
#include "support/Started.h"

namespace velmora::house {
namespace {

using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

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
  socket.SendMatchState("m1", 150, "नमस्ते" + std::string(500'000, '!'));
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

TEST_F(ListenerTest, AnOversizedBodyIsRefusedUnread) {
  EXPECT_THAT(Exchange({"POST /api/rpc HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n"}), StartsWith("HTTP/1.1 413 "));
}

TEST_F(ListenerTest, AnUnmaskedFrameEndsTheSocketUnanswered) {
  const std::string handshake =
      "GET /socket HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
  const std::string ping = R"({"id":1,"op":"ping"})";
  const std::string opened = "HTTP/1.1 101 Switching Protocols\r\n";

  const std::string answered = Exchange({handshake, ClientFrame(0x81, ping), ClientFrame(0x88, "")});
  EXPECT_THAT(answered, StartsWith(opened));
  EXPECT_THAT(answered, HasSubstr(R"({"id":1,)"));
  EXPECT_THAT(answered, EndsWith("\x88\x02\x03\xE8"));

  const std::string refused = Exchange({handshake, ClientFrame(0x81, ping, false)});
  EXPECT_THAT(refused, StartsWith(opened));
  EXPECT_THAT(refused, EndsWith("\r\n\r\n\x88\x02\x03\xEA"));
}

}  // namespace
}  // namespace velmora::house
