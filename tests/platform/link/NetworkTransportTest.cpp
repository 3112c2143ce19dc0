/*
 * Runs the real network transport against small HTTP and WebSocket servers on the loopback
 * address. Client and servers share one Qt event loop, so nothing moves until RunUntil processes
 * events, and a test that blocked in another way would stall both sides. Fetch turns a request's
 * outcome into one string, and Watched records what a socket reports. The system picks the ports,
 * which tests read back through Url.
 */
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QWebSocketServer>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/link/NetworkTransport.h"
#include "support/Started.h"

namespace velmora::link {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

void RunUntil(const std::function<bool()>& done) {
  // Tests the condition before handling events, so one that already holds returns at once. After
  // 20 s it throws, which fails the test instead of hanging it.
  for (const QDeadlineTimer limit(20'000); !done(); QCoreApplication::processEvents()) {
    if (limit.hasExpired()) throw std::runtime_error("The network never got there.");
  }
}

std::string HttpText(int status, const std::string& body, const std::string& headers = {}) {
  // The blank line follows `headers` directly, so a header passed in must bring its own line end.
  return fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(), headers, body);
}

/// Answers every request with the same bytes.
class WebServer {
 public:
  explicit WebServer(std::string answer, const std::optional<QSslConfiguration>& tls = {})
      : answer(std::move(answer)), scheme_(tls ? "https" : "http") {
    if (tls) {
      auto secure = std::make_unique<QSslServer>();
      secure->setSslConfiguration(*tls);
      // Replaces the plain server made by the member's initializer, and must do so before the
      // signal is connected below.
      server_ = std::move(secure);
    }
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, [this] {
      QTcpSocket* peer = server_->nextPendingConnection();
      QObject::connect(peer, &QTcpSocket::disconnected, &receiver_, [this] { ++closedConnections; });
      QObject::connect(peer, &QTcpSocket::readyRead, &receiver_, [this, peer] { Hear(*peer); });
    });
    // No port is given, so the system picks a free one; Url is meaningful from here on.
    server_->listen(QHostAddress::LocalHost);
  }

  std::string Url() const { return fmt::format("{}://127.0.0.1:{}/path", scheme_, server_->serverPort()); }

  // Read afresh for each answer, so a test may change it between fetches.
  std::string answer;
  bool hangsUp = false;
  std::string heard;
  int closedConnections = 0;

 private:
  void Hear(QTcpSocket& peer) {
    const std::string piece = peer.readAll().toStdString();
    heard += piece;
    // The answer goes out once the headers have ended, without waiting for a body, so a test that
    // wants the body has to wait for `heard`.
    if (piece.find("\r\n\r\n") == std::string::npos) return;
    peer.write(QByteArray::fromStdString(answer));
    if (hangsUp) peer.disconnectFromHost();
  }

  std::string scheme_;
  std::unique_ptr<QTcpServer> server_ = std::make_unique<QTcpServer>();
  // Context for the socket connections. Declared last, so it dies first and cuts them: sockets
  // closing while the server is destroyed then cannot call into this object.
  QObject receiver_;
};

/// Sends every message back.
class EchoServer {
 public:
  explicit EchoServer(const std::optional<QSslConfiguration>& tls = {})
      : server_({}, tls ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode) {
    if (tls) server_.setSslConfiguration(*tls);
    QObject::connect(&server_, &QWebSocketServer::newConnection, [this] {
      peer = server_.nextPendingConnection();
      // QWebSocketServer does not own the sockets it hands out; the parent frees this one with the
      // server.
      peer->setParent(&server_);
      QObject::connect(peer, &QWebSocket::textMessageReceived, peer, &QWebSocket::sendTextMessage);
    });
    server_.listen(QHostAddress::LocalHost);
  }

  std::string Url() const { return server_.serverUrl().toString().toStdString(); }

  QWebSocket* peer = nullptr;

 private:
  QWebSocketServer server_;
};

/// A connection and what it has reported.
struct Watched {
  Watched(Transport& transport, const std::string& url) : connection(transport.Open(url)) {}

  void RunUntilOpenOrClosed() {
    RunUntil([this] { return isOpen || !closes.empty(); });
  }

  std::unique_ptr<Connection> connection;
  bool isOpen = false;
  std::vector<std::string> texts;
  std::vector<std::string> closes;
  // These initializers use `connection` and the fields above, so the order of declaration matters.
  // Whatever Open raised before returning would be lost, so a failure to open has to be reported
  // later, through the event loop.
  Subscription opened = connection->OnOpened.Subscribe([this] { isOpen = true; });
  Subscription text = connection->OnText.Subscribe([this](const std::string& each) { texts.push_back(each); });
  Subscription closed = connection->OnClosed.Subscribe([this](const std::string& why) { closes.push_back(why); });
};

/// A server's settings with a fresh self-signed certificate for `address`.
QSslConfiguration SelfSigned(const QString& address) {
  // Deleted with both files on return; by then the key and certificate have been read into the
  // settings.
  const QTemporaryDir folder;
  QFile key(folder.filePath("key.pem"));
  QFile certificate(folder.filePath("certificate.pem"));
  QProcess openssl;
  // Needs the openssl tool on the path. The subjectAltName entry is what a client compares with
  // the host it connects to; -nodes leaves the key without a passphrase.
  openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-subj",
                            "/CN=test " + address, "-addext", "subjectAltName=IP:" + address, "-keyout", key.fileName(),
                            "-out", certificate.fileName()});
  EXPECT_TRUE(openssl.waitForFinished() && key.open(QFile::ReadOnly) && certificate.open(QFile::ReadOnly));

  QSslConfiguration settings = QSslConfiguration::defaultConfiguration();
  settings.setPrivateKey(QSslKey(&key, QSsl::Ec));
  settings.setLocalCertificate(QSslCertificate(&certificate));
  // On the server's side this means not asking the client for a certificate.
  settings.setPeerVerifyMode(QSslSocket::VerifyNone);
  return settings;
}

class NetworkTransportTest : public testing::Test {
 protected:
  /// The status and the body, or "failed: " and the reason.
  std::string Fetch(HttpRequest request) {
    const Started call(transport.Fetch(std::move(request)));
    RunUntil([&] { return !call.IsPending(); });
    if (call.error.As<TransportError>()) return "failed: " + call.error.Message();
    return fmt::format("{} {}", call.value.value().status, call.value->body);
  }

  NetworkTransport transport;
};

TEST_F(NetworkTransportTest, PostsItsBytesAndReturnsAReplyOfAnyStatus) {
  for (const int status : {200, 400, 401, 404, 500}) {
    WebServer server(HttpText(status, R"({"message":"x"})"));
    EXPECT_EQ(Fetch({.method = "POST", .url = server.Url(), .headers = {{"X-Server-Key", "k"}}, .body = "{\"é\":1}"}),
              std::to_string(status) + R"( {"message":"x"})");
    // The server may answer before the body has arrived, hence the wait. The blank line right
    // before the body shows that nothing was put in front of it.
    RunUntil([&] { return server.heard.ends_with("\r\n\r\n{\"é\":1}"); });
    EXPECT_THAT(server.heard, StartsWith("POST /path HTTP/1.1\r\n"));
    EXPECT_THAT(server.heard, HasSubstr("\r\nX-Server-Key: k\r\n"));
  }
}

TEST_F(NetworkTransportTest, StopsReadingAtTheSizeBound) {
  const std::string most(kMaxMessageBytes, 'x');
  WebServer server(HttpText(200, most));
  // A body of exactly the limit passes. Plain == inside EXPECT_TRUE keeps a failure from printing
  // all of it.
  EXPECT_TRUE(Fetch({.url = server.Url()}) == "200 " + most);
  EXPECT_EQ(Fetch({.url = server.Url(), .maxReplyBytes = 10}), "failed: The reply is too large.");
  server.answer = HttpText(500, most + 'x');
  EXPECT_EQ(Fetch({.url = server.Url()}), "failed: The reply is too large.");
  // A body that never ends.
  server.answer = "HTTP/1.1 200 OK\r\n\r\n" + most + 'x';
  EXPECT_EQ(Fetch({.url = server.Url()}), "failed: The reply is too large.");
}

TEST_F(NetworkTransportTest, FailsForWhatMustNotBeSentAndForACutOrMissingReply) {
  WebServer server("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n{}");
  EXPECT_THAT(Fetch({.url = "file:///etc/passwd"}), HasSubstr("not a web address"));
  EXPECT_THAT(Fetch({.url = server.Url(), .headers = {{"X-Http-Key", "k\r\nX-Evil: 1"}}}), HasSubstr("line break"));
  EXPECT_THAT(server.heard, IsEmpty());

  // Closes after 2 of the 50 announced bytes; a cut body must not pass for a short reply.
  server.hangsUp = true;
  EXPECT_THAT(Fetch({.url = server.Url()}), StartsWith("failed"));
  // The temporary server is gone after this line, so its port refuses connections.
  const std::string nobody = WebServer("").Url();
  EXPECT_EQ(Fetch({.url = nobody}), "failed: Connection refused");
}

TEST_F(NetworkTransportTest, FollowsARedirectOnlyWithoutKeys) {
  WebServer elsewhere(HttpText(200, "picture"));
  const WebServer server(HttpText(307, "", "Location: " + elsewhere.Url() + "\r\n"));
  // Status 307 asks for the same method and body again, so following it would hand the body to
  // another address.
  EXPECT_EQ(Fetch({.method = "POST", .url = server.Url(), .body = "secret"}), "307 ");
  EXPECT_EQ(Fetch({.url = server.Url(), .headers = {{"Authorization", "Bearer t"}}}), "307 ");
  EXPECT_THAT(elsewhere.heard, IsEmpty());
  EXPECT_EQ(Fetch({.url = server.Url()}), "200 picture");
}

TEST_F(NetworkTransportTest, DestroyingTheTaskAbandonsTheRequest) {
  // An empty answer leaves the request open until the client gives up.
  WebServer server("");
  {
    const Started call(transport.Fetch({.url = server.Url()}));
    RunUntil([&] { return !server.heard.empty(); });
  }
  RunUntil([&] { return server.closedConnections == 1; });
}

TEST_F(NetworkTransportTest, ASocketCarriesTextAndReportsItsEndOnceAfterTheLastFrame) {
  EchoServer server;
  Watched client(transport, server.Url());
  client.RunUntilOpenOrClosed();
  // Digs out the TCP socket below the client's QWebSocket. This relies on the transport's socket
  // being under the application object; the echo server's peer hangs under its own server and is
  // not found.
  auto* tcp = QCoreApplication::instance()->findChildren<QWebSocket*>().constLast()->findChild<QTcpSocket*>();
  EXPECT_TRUE(tcp && tcp->socketOption(QAbstractSocket::LowDelayOption).toBool());
  client.connection->Send("नमस्ते 🃏");
  RunUntil([&] { return !client.texts.empty(); });

  // Sent right before the close, yet it has to arrive ahead of the close report.
  server.peer->sendTextMessage("last");
  server.peer->close();
  RunUntil([&] { return !client.closes.empty(); });
  // Gives a second close report the chance to show up.
  QCoreApplication::processEvents();
  EXPECT_THAT(client.texts, ElementsAre("नमस्ते 🃏", "last"));
  EXPECT_THAT(client.closes, SizeIs(1));
}

TEST_F(NetworkTransportTest, AnOversizedFrameEndsTheSocket) {
  EchoServer server;
  Watched client(transport, server.Url());
  client.RunUntilOpenOrClosed();
  server.peer->sendTextMessage(QString(kMaxMessageBytes, 'x'));
  server.peer->sendTextMessage(QString(kMaxMessageBytes + 1, 'x'));
  RunUntil([&] { return !client.closes.empty(); });
  EXPECT_EQ(client.texts.size(), 1);
}

TEST_F(NetworkTransportTest, ASocketThatCannotOpenSaysSoLater) {
  const WebServer notASocket(HttpText(404, ""));
  const std::string nobody = EchoServer().Url();
  // Nobody listening, a plain 404 instead of an upgrade, and a URL without a host. `substr(4)`
  // cuts off "http" so that "ws" can take its place.
  for (const std::string& url : {nobody, "ws" + notASocket.Url().substr(4), std::string("ws://:0/socket")}) {
    SCOPED_TRACE(url);
    Watched client(transport, url);
    client.RunUntilOpenOrClosed();
    EXPECT_FALSE(client.isOpen);
  }
}

TEST_F(NetworkTransportTest, ASocketMayBeDestroyedFromItsOwnEvent) {
  EchoServer server;
  Watched client(transport, server.Url());
  // Subscribed after the watcher's own handler, so "one" is recorded before the connection goes.
  // The watcher's subscriptions then outlive the events they belong to.
  const auto destroyer = client.connection->OnText.Subscribe([&](const std::string&) { client.connection.reset(); });
  client.RunUntilOpenOrClosed();
  server.peer->sendTextMessage("one");
  server.peer->sendTextMessage("two");
  RunUntil([&] { return server.peer->state() == QAbstractSocket::UnconnectedState; });
  EXPECT_THAT(client.texts, ElementsAre("one"));
  EXPECT_THAT(client.closes, IsEmpty());
}

TEST_F(NetworkTransportTest, OnlyATrustedCertificateForTheRightHostIsAccepted) {
  const QSslConfiguration good = SelfSigned("127.0.0.1");
  const QSslConfiguration otherHost = SelfSigned("10.0.0.1");
  const QSslConfiguration untrusted = SelfSigned("127.0.0.1");
  // The default configuration is shared by the whole process, so it is put back however the test
  // ends.
  const auto restore = qScopeGuard(
      [usual = QSslConfiguration::defaultConfiguration()] { QSslConfiguration::setDefaultConfiguration(usual); });
  QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
  // `otherHost` is trusted here, so its address alone can cause the refusal; `untrusted` has the
  // right address, so there it is the missing trust.
  trusting.setCaCertificates({good.localCertificate(), otherHost.localCertificate()});
  QSslConfiguration::setDefaultConfiguration(trusting);

  for (const auto& [settings, isAccepted] : {std::pair(good, true), {otherHost, false}, {untrusted, false}}) {
    WebServer web(HttpText(200, "ok"), settings);
    EXPECT_THAT(Fetch({.url = web.Url()}), StartsWith(isAccepted ? "200 ok" : "failed: SSL handshake failed"));
    // With a refused certificate, none of the request may reach the server.
    EXPECT_EQ(!web.heard.empty(), isAccepted);

    const EchoServer echo(settings);
    Watched client(transport, echo.Url());
    client.RunUntilOpenOrClosed();
    EXPECT_EQ(client.isOpen, isAccepted);
  }
}

}  // namespace
}  // namespace velmora::link
