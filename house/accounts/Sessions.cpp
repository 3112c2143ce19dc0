/*
 * Makes and checks session tokens: encoded claims, a dot, and an HMAC-SHA256 over the encoded
 * claims. `Verify` recomputes the signature before it reads the claims, then checks the expiry. It
 * ends in `Recall`, which reads the account afresh, so a ban also stops tokens issued before it.
 */
#include "house/accounts/Sessions.h"

#include <QMessageAuthenticationCode>

#include "house/storage/Unique.h"
#include "platform/link/Session.h"

namespace velmora::house {
namespace {

std::string ToBase64Url(const QByteArray& bytes) {
  return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals).toStdString();
}

}  // namespace

std::string Sessions::Issue(const Account& account) const {
  // Dividing by `1ms` turns the lifetime into a plain count: 14 days are 1,209,600,000
  // milliseconds.
  Json claims =
      ToJsonValue(link::SessionClaims{account.id, account.username, services_.clock.NowMs() + kLifetime / 1ms});
  // Two devices that sign in at the same moment must still be told apart.
  claims.Add("nonce", NewId());
  return Sign(ToBase64Url(QByteArray::fromStdString(claims.Dump())));
}

Account Sessions::Verify(const std::string& token) const {
  // Without a dot, the whole text is taken as claims; the signed form is then longer, and the
  // comparison fails.
  const bool isOurs = IsSameSecret(token, Sign(token.substr(0, token.find('.'))));
  const auto session = isOurs ? link::Session::Restore(token) : std::nullopt;
  if (!session) throw Refusal("Invalid session.", Refusal::kUnauthorized);
  if (session->HasExpired(services_.clock.NowMs())) throw Refusal("Session expired.", Refusal::kUnauthorized);
  return Recall(session->UserId());
}

Account Sessions::Recall(const std::string& userId) const {
  Account account = services_.accounts.Get(userId);
  if (account.isBanned) throw Refusal("User account is banned.", Refusal::kForbidden);
  return account;
}

std::string Sessions::Sign(const std::string& claims) const {
  const QByteArray signature = QMessageAuthenticationCode::hash(
      QByteArray::fromStdString(claims), QByteArray::fromStdString(secret_), QCryptographicHash::Sha256);
  return claims + '.' + ToBase64Url(signature);
}

bool IsSameSecret(std::string_view given, std::string_view secret) {
  if (given.size() != secret.size()) return false;
  int difference = 0;
  // Gathers the differences of all bytes, since stopping at the first would show in the timing.
  for (size_t i = 0; i < secret.size(); ++i) difference |= given[i] ^ secret[i];
  return difference == 0;
}

}  // namespace velmora::house
