/*
 * Links the device's push service to the log and to the game's sign-in state. Awake attaches
 * handlers that write what the service reports to the log, and StartPushwell initialises the
 * service and turns the result into an event. Requests that must wait for an answer are coroutines
 * started with Run, so their callers go on at once and learn the outcome from the log, while tags
 * and consent are handed over directly. The one piece of state kept here is the user id last
 * reported.
 */
#include "core/PushwellManager.h"

#include "core/config/RemoteConfig.h"
#include "platform/device/Device.h"

namespace velmora {
namespace {

PushService& Push() { return Device::Instance().push; }

const char* NameOf(PushDisplay display) {
  // The enumerator's number is the index, so the names must follow the order of PushDisplay. A
  // number past the list makes at() throw std::out_of_range.
  return std::array{"None", "InAppAlert", "Notification"}.at(static_cast<size_t>(display));
}

const char* NameOf(PushPermission permission) {
  return std::array{"NotDetermined", "Denied", "Authorized"}.at(static_cast<size_t>(permission));
}

/// For use in a catch block.
std::string CurrentErrorAsJson() { return Json::Object().Add("error", Error::Current().Message()).Dump(); }

void LogAdditionalData(const char* where, const PushNotification& notification) {
  // A notification may come without additional data, so null gets its own message and Dump is
  // called only when there is something to print.
  if (notification.additionalData.IsNull()) {
    Log("[{0}] : Additional Data == null.", where);
  } else {
    Log("[{0}] : message : {1} , additionalData : {2}.", where, notification.body, notification.additionalData.Dump());
  }
}

void HandleNotificationReceived(const PushNotification& notification) {
  constexpr auto kWhere = "PushwellManager/HandleNotificationReceived";
  Log("[{0}] : Notification Received with text : {1}.", kWhere, notification.body);
  Log("[{0}] : DisplayType : {1}.", kWhere, NameOf(notification.displayType));
  LogAdditionalData(kWhere, notification);
}

void HandleNotificationOpened(const PushNotification& notification, const std::string& actionId) {
  constexpr auto kWhere = "PushwellManager/HandleNotificationOpened";
  Log("[{0}] : Notification Opened with text : {1}.", kWhere, notification.body);
  LogAdditionalData(kWhere, notification);
  // An empty actionId means there is no button to report, so the line is left out.
  if (!actionId.empty()) Log("[{0}] : Pressed ButtonId : {1}.", kWhere, actionId);
}

void HandleSubscriptionChange(const PushSubscription& from, const PushSubscription& to) {
  Log("SUBSCRIPTION stateChanges: '{0}' {1} -> '{2}' {3}", from.userId, from.subscribed, to.userId, to.subscribed);
  Log("SUBSCRIPTION stateChanges.to.userId: {0}", to.userId);
  Log("SUBSCRIPTION stateChanges.to.subscribed: {0}", to.subscribed);
}

void HandlePermissionChange(PushPermission from, PushPermission to) {
  Log("PERMISSION stateChanges.from.status: {0}", NameOf(from));
  Log("PERMISSION stateChanges.to.status: {0}", NameOf(to));
}

void HandleEmailChange(const EmailSubscription& from, const EmailSubscription& to) {
  Log("EMAIL stateChanges.from.status: {0}, {1}", from.emailUserId, from.emailAddress);
  Log("EMAIL stateChanges.to.status: {0}, {1}", to.emailUserId, to.emailAddress);
}

// Started by InitPushwell and not awaited there, so the success event can be raised before the id
// is known.
Task<> LogIds() {
  const PushSubscription ids = co_await Push().Ids();
  LogError("[{0}] : UserID : {1}", "PushwellManager/IdsAvailable", ids.userId);
}

}  // namespace

// Here rather than at each start, so that a retried Splash does not log everything twice.
void PushwellManager::Awake() {
  // The handlers are free functions that use only their arguments, so none of them depends on the
  // state of this component.
  ListenAlways(Push().OnReceived, HandleNotificationReceived);
  ListenAlways(Push().OnOpened, HandleNotificationOpened);
  ListenAlways(Push().OnPermissionChanged, HandlePermissionChange);
  ListenAlways(Push().OnSubscriptionChanged, HandleSubscriptionChange);
  ListenAlways(Push().OnEmailSubscriptionChanged, HandleEmailChange);
}

void PushwellManager::StartPushwell() {
  try {
    InitPushwell();
    OnInitPushwellSuccess.Raise();
  } catch (...) {
    // An exception from InitPushwell ends here as the failure event with its message, so callers
    // listen for the event and need no catch of their own.
    OnInitPushwellFailure.Raise(Error::Current().Message());
  }
}

void PushwellManager::InitPushwell() {
  Log("[{0}] : Initializing Pushwell.", "PushwellManager/InitPushwell");
  // The app id is read at the moment of the call, which is why the game configuration has to be
  // loaded before StartPushwell.
  Push().Init({.appId = RemoteConfig::Game().PushwellAppId,
               .verboseLog = true,
               .requiresPrivacyConsent = false,
               .inFocusDisplay = PushDisplay::Notification});
  // Asked for only after Init, since the ids come from the service that Init sets up.
  Run(LogIds());
}

void PushwellManager::SetTags(const std::string& halvexUserId, const std::string& playerName, bool isLoggedIn,
                              LoginType loginType) {
  Log("[{0}] : Setting tags - HalvexUserId : {1}, isLoggedIn : {2}, loginType : {3}", "PushwellManager/SetTags",
      halvexUserId, isLoggedIn, ToString(loginType));
  // Tag values are text, hence the spelled-out "True" and "False". The four go out in one call, so
  // they describe the same sign-in state.
  Push().SendTags({{"HalvexUserId", halvexUserId},
                   {"PlayerName", playerName},
                   {"IsLoggedIn", isLoggedIn ? "True" : "False"},
                   {"LoginType", ToString(loginType)}});
}

std::string PushwellManager::GetPushwellUserId() {
  // The refresh may still be waiting when the next line returns. A first call can thus return an
  // empty string and start the request; a call made after the reply returns that id and asks
  // again.
  Run(RefreshUserId());
  return pushwellUserId_;
}

Task<> PushwellManager::RefreshUserId() {
  // The member is assigned only once the reply is there, so until then, or if the request throws,
  // the previous id stays.
  pushwellUserId_ = (co_await Push().Ids()).userId;
  LogError("[{0}] : Pushwell UserID : {1}", "PushwellManager/GetPushwellId", pushwellUserId_);
}

// The email is taken by value because the coroutine still uses it after it resumes, when the
// string that SetEmail was given by reference may be gone.
Task<> PushwellManager::SubmitEmail(std::string email) {
  constexpr auto kWhere = "PushwellManager/SetEmail";
  Log("[{0}] : Setting email to = {1}", kWhere, email);
  try {
    co_await Push().SetEmail(email);
    Log("[{0}] : Successfully set email : {1}", kWhere, email);
  } catch (...) {
    LogError("[{0}] : Encountered error setting email({1}) : {2}", kWhere, email, CurrentErrorAsJson());
  }
}

// Like SubmitEmail, it catches its own errors, because RemoveEmail does not wait for the result.
Task<> PushwellManager::WithdrawEmail() {
  constexpr auto kWhere = "PushwellManager/RemoveEmail";
  Log("[{0}] : Logging Out of Email.", kWhere);
  try {
    co_await Push().LogoutEmail();
    Log("[{0}] : Successfully logged out of email", kWhere);
  } catch (...) {
    LogError("[{0}] : Encountered error logging out of email : {1}", kWhere, CurrentErrorAsJson());
  }
}

void PushwellManager::ProvideUserConsent() {
  Log("[{0}] : Providing user privacy consent.", "PushwellManager/ProvideUserConsent");
  Push().SetUserConsent(true);
}

void PushwellManager::RevokeUserConsent() {
  Log("[{0}] : Revoking user privacy consent.", "PushwellManager/RevokeUserConsent");
  Push().SetUserConsent(false);
}

// Consent is not remembered in this class; the answer comes from the service each time.
bool PushwellManager::DidUserProvidedConsent() const { return Push().UserProvidedConsent(); }

Task<> PushwellManager::PostTestNotification() {
  constexpr auto kWhere = "PushwellManager/TestNotification";
  const PushSubscription ids = co_await Push().Ids();
  // Without a push token there is no registered device to send to, so it stops before posting.
  // Token and user id come from the same reply.
  if (ids.pushToken.empty()) {
    LogError("[{0}] : ERROR: Device is not registered.", kWhere);
    co_return;
  }
  try {
    co_await Push().PostNotification(ids.userId, "Test Message", 30s);
    Log("[{0}] : Notification posted; it arrives in 30 seconds.", kWhere);
  } catch (...) {
    LogError("[{0}] : Notification failed to post : {1}", kWhere, CurrentErrorAsJson());
  }
}

}  // namespace velmora
