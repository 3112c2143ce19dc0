#pragma once

#include <map>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Task.h"

namespace velmora {

/// How a push is shown that arrives while the game is in front.
enum class PushDisplay { None, InAppAlert, Notification };
enum class PushPermission { NotDetermined, Denied, Authorized };

struct PushOptions {
  std::string appId;
  bool verboseLog = false;
  /// The device is not registered until the player has consented.
  bool requiresPrivacyConsent = false;
  PushDisplay inFocusDisplay = PushDisplay::InAppAlert;
};

struct PushNotification {
  std::string body;
  PushDisplay displayType = PushDisplay::None;
  /// Null when there is none.
  Json additionalData;
};

/// Both ids are empty while the device is not registered.
struct PushSubscription {
  std::string userId;
  std::string pushToken;
  bool subscribed = false;
};

struct EmailSubscription {
  std::string emailUserId;
  std::string emailAddress;
};

/// The push-notification service. An operation that fails throws.
class PushService {
 public:
  virtual ~PushService() = default;

  virtual void Init(const PushOptions& options) = 0;
  virtual Task<PushSubscription> Ids() = 0;
  virtual void SendTags(const std::map<std::string, std::string>& tags) = 0;

  virtual Task<> SetEmail(std::string email) = 0;
  virtual Task<> LogoutEmail() = 0;
  virtual void SetUserConsent(bool consented) = 0;
  virtual bool UserProvidedConsent() const = 0;

  virtual Task<> PostNotification(std::string userId, std::string englishText, Duration delay) = 0;

  Event<PushNotification> OnReceived;
  /// With the id of the action button that was pressed, if any.
  Event<PushNotification, std::string> OnOpened;
  /// Each with the state before and after.
  Event<PushPermission, PushPermission> OnPermissionChanged;
  Event<PushSubscription, PushSubscription> OnSubscriptionChanged;
  Event<EmailSubscription, EmailSubscription> OnEmailSubscriptionChanged;
};

}  // namespace velmora
