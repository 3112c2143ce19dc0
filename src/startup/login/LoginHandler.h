#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/link/Session.h"

namespace velmora {

/// `authToken` is what the player was recognised by: for a guest, the device id.
struct LoginSuccessEventArgs {
  link::Session session;
  std::string authToken;
};

struct LoginFailureEventArgs {
  Error error;
  std::string authToken;
};

/// Authenticates with the game server in one of three ways. The caller sets the login type first: it is that type,
/// not the way, that picks the success event.
class LoginHandler : public Component {
 public:
  explicit LoginHandler(Component& owner) : Component(owner) {}

  void DoGuestLoginHalvex(const std::string& deviceId);
  void DoFbHalvexLogin(const std::string& authToken);
  void DoGPGSHalvexLogin(const std::string& authToken);
  void SessionHandlerLogin(const link::Session& session, const std::string& authToken);
  /// The outcome arrives as the session manager's `OnSessionConnect`.
  void DoConnect(const link::Session& session);

  Event<LoginSuccessEventArgs> OnGuestLoginSuccess;
  Event<LoginFailureEventArgs> OnGuestLoginFailure;
  Event<LoginSuccessEventArgs> OnFbLoginSuccess;
  Event<LoginFailureEventArgs> OnFbLoginFailure;
  Event<LoginSuccessEventArgs> OnGPGSLoginSuccess;
  Event<LoginFailureEventArgs> OnGPGSLoginFailure;

 private:
  void Authenticate(const char* tag, Task<link::Session> call, const std::string& authToken,
                    Event<LoginFailureEventArgs>& failure);
};

}  // namespace velmora
