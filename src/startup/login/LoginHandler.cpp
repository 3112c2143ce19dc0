#include "startup/login/LoginHandler.h"

#include "core/session/HalvexSessionManager.h"
#include "core/session/ServerCall.h"
#include "core/state/CustomGameManager.h"

namespace velmora {
namespace {

const link::Client& Client() { return HalvexSessionManager::Instance()._Client(); }

}  // namespace

void LoginHandler::DoGuestLoginHalvex(const std::string& deviceId) {
  constexpr auto kTag = "DoGuestLoginHalvex";
  if (deviceId.empty()) {
    Log("[{0}] Invalid deviceId.", kTag);
    return OnGuestLoginFailure.Raise({Error::Of(std::invalid_argument("Invalid DeviceId."))});
  }
  Log("[{0}] Doing guest login : ", kTag);
  Authenticate(kTag, Client().AuthenticateDevice(deviceId, /*create=*/true), deviceId, OnGuestLoginFailure);
}

void LoginHandler::DoFbHalvexLogin(const std::string& authToken) {
  constexpr auto kTag = "DoFbHalvexLogin";
  Log("[{0}] Doing Fb login : ", kTag);
  Authenticate(kTag, Client().AuthenticateSocial(authToken, /*create=*/true, /*importFriends=*/true), authToken,
               OnFbLoginFailure);
}

void LoginHandler::DoGPGSHalvexLogin(const std::string& authToken) {
  constexpr auto kTag = "DoGPGSHalvexLogin";
  Log("[{0}] Doing GPGS login : ", kTag);
  Authenticate(kTag, Client().AuthenticateGames(authToken, /*create=*/true), authToken, OnGPGSLoginFailure);
}

void LoginHandler::Authenticate(const char* tag, Task<link::Session> call, const std::string& authToken,
                                Event<LoginFailureEventArgs>& failure) {
  Run(ServerCall(
      std::move(call), [this, authToken](const link::Session& session) { SessionHandlerLogin(session, authToken); },
      [tag, authToken, &failure](const Error& error) {
        Log("[{0}] Error occured : {1}", tag, error.Message());
        failure.Raise({error, authToken});
      }));
}

void LoginHandler::SessionHandlerLogin(const link::Session& session, const std::string& authToken) {
  Log("[{0}] Login Success : ", "SessionHandlerLogin");
  switch (CustomGameManager::Instance().loginType) {
    case LoginType::GUEST: return OnGuestLoginSuccess.Raise({session, authToken});
    case LoginType::FACEBOOK: return OnFbLoginSuccess.Raise({session, authToken});
    case LoginType::GOOGLE_PLAY: return OnGPGSLoginSuccess.Raise({session, authToken});
    case LoginType::NONE: return;
  }
}

void LoginHandler::DoConnect(const link::Session& session) { HalvexSessionManager::Instance().ConnectSession(session); }

}  // namespace velmora
