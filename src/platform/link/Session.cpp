#include "platform/link/Session.h"

#include <QByteArray>

namespace velmora::link {
namespace {

std::optional<std::string> DecodeBase64Url(const std::string& text) {
  const auto result = QByteArray::fromBase64Encoding(
      QByteArray::fromStdString(text), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
  if (!result) return std::nullopt;
  return result.decoded.toStdString();
}

}  // namespace

std::optional<Session> Session::Restore(std::string token) {
  const size_t dot = token.find('.');
  if (dot == std::string::npos || !DecodeBase64Url(token.substr(dot + 1))) return std::nullopt;

  auto claims = TryFromJson<SessionClaims>(DecodeBase64Url(token.substr(0, dot)).value_or(""));
  if (!claims || claims->user_id.empty()) return std::nullopt;

  Session session;
  session.token_ = std::move(token);
  session.claims_ = std::move(*claims);
  return session;
}

}  // namespace velmora::link
