#pragma once

#include <string>

#include "house/accounts/Sessions.h"

namespace velmora::house {

/// The three ways to sign in. Each returns a session token, or refuses.
class SignIn {
 public:
  SignIn(Accounts& accounts, const Sessions& sessions) : accounts_(accounts), sessions_(sessions) {}

  std::string ByDevice(const std::string& deviceId, bool create);
  /// For `Origin::Social` and `Origin::Games`, with a token of the form "practice:<id>:<name>". Such a token proves
  /// nothing, so it counts only from this machine.
  std::string ByPracticeToken(Origin origin, const std::string& token, bool create, bool isLoopback);

 private:
  std::string Admit(Origin origin, const std::string& key, bool create);

  Accounts& accounts_;
  const Sessions& sessions_;
};

}  // namespace velmora::house
