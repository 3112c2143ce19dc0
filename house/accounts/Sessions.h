#pragma once

#include <string>

#include "house/Services.h"

namespace velmora::house {

/// Signed session tokens. They outlast a restart, since nothing but the signing secret is kept.
class Sessions {
 public:
  static constexpr Duration kLifetime = std::chrono::days(14);

  explicit Sessions(Services& services) : services_(services), secret_(services.settings.Secret("token_secret")) {}

  std::string Issue(const Account& account) const;
  /// The token's owner. Refuses a forged or expired token and a banned account.
  Account Verify(const std::string& token) const;
  /// The account of a token that was verified earlier. Refuses one that has been banned since.
  Account Recall(const std::string& userId) const;

 private:
  std::string Sign(const std::string& claims) const;

  Services& services_;
  std::string secret_;
};

/// Takes the same time wherever the texts differ.
bool IsSameSecret(std::string_view given, std::string_view secret);

}  // namespace velmora::house
