#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/OrderedMap.h"
#include "platform/engine/Task.h"

namespace velmora {

struct AccessToken {
  std::string tokenString;
  std::string userId;
  std::vector<std::string> permissions;
};

/// How one of the network's own dialogs ended.
struct DialogResult {
  bool cancelled = false;
  std::string error;
};

struct LoginResult : DialogResult {
  std::optional<AccessToken> accessToken;
  /// Whatever else the network said, such as "callback_id" and "response".
  Json dictionary = Json::Object();
};

using AppEventParameters = OrderedMap<std::string, Json>;

/// The social network: sign-in, the player's public profile, invitations and analytics. No operation throws.
class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;

  virtual bool IsInitialized() const = 0;
  /// Also restores the sign-in of an earlier run.
  virtual Task<> Init() = 0;
  virtual void ActivateApp() = 0;

  virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
  bool IsLoggedIn() const { return CurrentAccessToken().has_value(); }
  virtual Task<LoginResult> LogInWithReadPermissions(std::vector<std::string> permissions) = 0;
  virtual void LogOut() = 0;

  /// The raw JSON answer to a GET such as "/me?fields=..." or "/v2.12/me/friends?..."; empty when it fails.
  virtual Task<std::string> Graph(std::string path) = 0;
  /// The dialog that invites people from outside the game.
  virtual Task<DialogResult> AppRequest(std::string message, std::string title, std::string data) = 0;
  virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                           const AppEventParameters& parameters) = 0;

  /// False when one of the network's dialogs covers the game, true when it gives way, before its result is handed out.
  Event<bool> OnGameShown;
};

}  // namespace velmora
