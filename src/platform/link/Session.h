#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Record.h"

namespace velmora::link {

/// What a session token says of itself, before its signature.
struct SessionClaims {
  std::string user_id;
  std::string username;
  /// Milliseconds since 1970.
  int64_t expires_at = 0;
  FIELDS(user_id, username, expires_at)
};

/// A sign-in: the server's token and its claims. Checking the signature is the server's business. A
/// default-constructed session is nobody's and has expired.
class Session {
 public:
  /// Nothing if the text is not a session token.
  static std::optional<Session> Restore(std::string token);

  const std::string& Token() const { return token_; }
  const std::string& UserId() const { return claims_.user_id; }
  const std::string& Username() const { return claims_.username; }
  bool HasExpired(int64_t nowMs) const { return nowMs >= claims_.expires_at; }

 private:
  std::string token_;
  SessionClaims claims_;
};

}  // namespace velmora::link
