/*
 * Wraps a QWebSocket as a Connection and turns its signals into the three events. Opening and text
 * are passed on directly, while errors and disconnects are queued and merged into a single
 * OnClosed, after which no more text is raised.
 */
#include "platform/link/WebSocketConnection.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QWebSocket>

#include "platform/engine/Log.h"

namespace velmora::link {

WebSocketConnection::WebSocketConnection(const std::string& url)
    : socket_(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, QCoreApplication::instance())) {
  // Both limits are needed, as one message may be split over several frames.
  socket_->setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
  socket_->setMaxAllowedIncomingMessageSize(kMaxMessageBytes);

  QObject::connect(socket_, &QWebSocket::connected, &receiver_, [this] { OnConnected(); });
  QObject::connect(socket_, &QWebSocket::textMessageReceived, &receiver_, [this](const QString& text) {
    if (!isBroken_) Guarded("Socket", [&] { OnText.Raise(text.toStdString()); });
  });
  // Queued, because Qt reports some failures from inside `open` and `sendTextMessage`.
  const auto onBroken = [this] { OnBroken(socket_->errorString()); };
  QObject::connect(socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &receiver_, onBroken,
                   Qt::QueuedConnection);
  QObject::connect(socket_, &QWebSocket::disconnected, &receiver_, onBroken, Qt::QueuedConnection);

  socket_->open(QUrl(QString::fromStdString(url)));
}

WebSocketConnection::~WebSocketConnection() {
  // Comes first, so that closing or aborting below raises nothing on an object that is half
  // destroyed.
  socket_->disconnect(&receiver_);
  if (socket_->state() == QAbstractSocket::ConnectedState) {
    socket_->close();
  } else {
    socket_->abort();
  }
  socket_->deleteLater();
}

void WebSocketConnection::Send(const std::string& text) {
  socket_->sendTextMessage(QString::fromStdString(text));
  socket_->flush();
}

void WebSocketConnection::OnConnected() {
  // Frames are small and a player waits for each. The option only takes once there is a connection.
  if (auto* tcp = socket_->findChild<QTcpSocket*>()) tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  Guarded("Socket", [this] { OnOpened.Raise(); });
}

void WebSocketConnection::OnBroken(const QString& reason) {
  // A failure can be reported as an error and then again as a disconnect; only the first report is
  // passed on.
  if (std::exchange(isBroken_, true)) return;
  Guarded("Socket", [&] { OnClosed.Raise(reason.toStdString()); });
}

}  // namespace velmora::link
