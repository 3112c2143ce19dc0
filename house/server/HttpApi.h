#pragma once

#include "house/accounts/SignIn.h"
#include "house/server/Configuration.h"
#include "house/server/Http.h"

namespace velmora::house {

constexpr auto kLaunchConfigPath = "/launch-config";

/// Answers HTTP requests: it checks the credential that each calls for and passes it on.
class HttpApi {
 public:
  HttpApi(Services& services, const Configuration& configuration, const Sessions& sessions)
      : services_(services), configuration_(configuration), sessions_(sessions), signIn_(services.accounts, sessions) {}

  /// Never throws.
  HttpResponse Handle(const HttpRequest& request);

 private:
  Json Route(const HttpRequest& request);
  Json LaunchConfig(const HttpRequest& request) const;
  Json Authenticate(const std::string& operation, const HttpRequest& request);
  Json CallWithoutSession(const HttpRequest& request) const;

  Services& services_;
  const Configuration& configuration_;
  const Sessions& sessions_;
  SignIn signIn_;
};

}  // namespace velmora::house
