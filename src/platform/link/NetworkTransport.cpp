#include "platform/link/NetworkTransport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QScopeGuard>

#include "platform/engine/Promise.h"
#include "platform/link/WebSocketConnection.h"

namespace velmora::link {
namespace {

constexpr int kMaxRedirects = 5;
/// How far Qt may read beyond what has been counted against the size bound.
constexpr qint64 kReadAheadBytes = 256 << 10;

QNetworkRequest Prepare(const HttpRequest& request) {
  // Addresses also come from other players, as their pictures, and Qt would just as well open a local file.
  const QUrl url(QString::fromStdString(request.url));
  if (url.scheme() != "http" && url.scheme() != "https") throw TransportError("The address is not a web address.");

  QNetworkRequest prepared(url);
  // Otherwise the size bound would count packed bytes.
  prepared.setRawHeader("Accept-Encoding", "identity");
  for (const auto& [name, value] : request.headers) {
    if (value.find_first_of("\r\n") != std::string::npos) throw TransportError("A header holds a line break.");
    prepared.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
  }

  const bool holdsNoSecret = request.method == "GET" && request.headers.empty();
  prepared.setAttribute(QNetworkRequest::RedirectPolicyAttribute, holdsNoSecret
                                                                      ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                                      : QNetworkRequest::ManualRedirectPolicy);
  prepared.setMaximumRedirectsAllowed(kMaxRedirects);
  prepared.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  return prepared;
}

/// Qt also calls a complete reply with a status from 400 on an error; those have the codes from 201 on.
bool BrokeOff(const QNetworkReply& reply) {
  const auto error = reply.error();
  return !reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() ||
         error == QNetworkReply::ProtocolFailure || error == QNetworkReply::ProtocolUnknownError ||
         (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied);
}

}  // namespace

NetworkTransport::NetworkTransport() = default;

NetworkTransport::~NetworkTransport() = default;

Task<HttpReply> NetworkTransport::Fetch(HttpRequest request) {
  const QNetworkRequest prepared = Prepare(request);
  if (!manager_) manager_ = std::make_unique<QNetworkAccessManager>();
  const QPointer<QNetworkReply> reply =
      request.method == "GET" ? manager_->get(prepared)
                              : manager_->sendCustomRequest(prepared, QByteArray::fromStdString(request.method),
                                                            QByteArray::fromStdString(request.body));
  // Deleting a reply also aborts it. It may have gone with the transport already.
  const auto abandon = qScopeGuard([&reply] { delete reply; });
  reply->setReadBufferSize(kReadAheadBytes);

  std::string body;
  const Promise<> over;
  const auto read = [&] {
    if (!reply) return;
    body += reply->readAll().toStdString();
    if (body.size() > request.maxReplyBytes || reply->isFinished()) over.Resolve();
  };
  const QObject receiver;
  // Queued, so that the task does not go on, and delete the reply, in the middle of Qt's own reading.
  QObject::connect(reply, &QNetworkReply::readyRead, &receiver, read, Qt::QueuedConnection);
  QObject::connect(reply, &QNetworkReply::finished, &receiver, read, Qt::QueuedConnection);
  co_await over.Result();

  if (body.size() > request.maxReplyBytes) throw TransportError("The reply is too large.");
  if (BrokeOff(*reply)) throw TransportError(reply->errorString().toStdString());
  co_return HttpReply{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), std::move(body)};
}

std::unique_ptr<Connection> NetworkTransport::Open(const std::string& url) {
  return std::make_unique<WebSocketConnection>(url);
}

}  // namespace velmora::link
