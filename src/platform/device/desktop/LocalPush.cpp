/*
 * Imitates a push service with the profile, the clock and the shell. `Init` and the consent both
 * lead to `RefreshSubscription`, which decides whether the device counts as registered. Posting
 * needs that registration, so `Init` has to come first; `Deliver` then shows the text after its
 * delay.
 */
#include "platform/device/desktop/LocalPush.h"

#include <stdexcept>

#include "platform/device/desktop/FileStore.h"
#include "platform/engine/Log.h"
#include "platform/engine/Record.h"

namespace velmora {
namespace {

using Tags = std::map<std::string, std::string>;

constexpr auto kUserIdKey = "push.user_id";
constexpr auto kTagsKey = "push.tags";
constexpr auto kEmailKey = "push.email";
constexpr auto kConsentKey = "push.consent";

}  // namespace

void LocalPush::Init(const PushOptions& options) {
  if (options.verboseLog) Log("[LocalPush/Init] : App id '{0}'; no push service is contacted.", options.appId);
  // The permission event is raised on the first call only, but the options of each call take
  // effect.
  const bool first = !std::exchange(options_, options);
  if (first) OnPermissionChanged.Raise(PushPermission::NotDetermined, PushPermission::Authorized);
  RefreshSubscription();
}

void LocalPush::SendTags(const Tags& tags) {
  // Merges by name: with a=1 and b=2 stored, sending b=3 leaves a=1 and b=3. Stored text that
  // cannot be parsed counts as no tags.
  Tags all = TryFromJson<Tags>(profile_.GetString(kTagsKey)).value_or(Tags());
  for (const auto& [name, value] : tags) all[name] = value;
  profile_.SetString(kTagsKey, ToJson(all));
}

Task<> LocalPush::SetEmail(std::string email) {
  const size_t at = email.find('@');
  // Asks only for something on both sides of the first '@': "a@b" passes, "@b" and "a@" do not.
  if (at == std::string::npos || at == 0 || at + 1 == email.size()) throw std::invalid_argument("Email is invalid.");
  ChangeEmail(email);
  co_return;
}

Task<> LocalPush::LogoutEmail() {
  if (Email().emailAddress.empty()) throw std::logic_error("No email is set.");
  ChangeEmail("");
  co_return;
}

void LocalPush::SetUserConsent(bool consented) {
  profile_.SetInt(kConsentKey, consented ? 1 : 0);
  RefreshSubscription();
}

bool LocalPush::UserProvidedConsent() const { return profile_.GetInt(kConsentKey) == 1; }

Task<> LocalPush::PostNotification(std::string userId, std::string englishText, Duration delay) {
  if (!subscription_.subscribed || userId != subscription_.userId) throw std::invalid_argument("Unknown recipient.");
  // Delivery runs on its own, so the caller's task does not last as long as the delay.
  tasks_.Run(Deliver(std::move(englishText), delay));
  co_return;
}

void LocalPush::RefreshSubscription() {
  const bool allowed = options_ && (!options_->requiresPrivacyConsent || UserProvidedConsent());
  if (allowed == subscription_.subscribed) return;
  const PushSubscription before = subscription_;
  // The id stays in the profile, so consent withdrawn and given again brings back the same one.
  subscription_ = allowed ? PushSubscription{StableId(profile_, kUserIdKey), "local", true} : PushSubscription();
  OnSubscriptionChanged.Raise(before, subscription_);
}

EmailSubscription LocalPush::Email() const {
  const std::string address = profile_.GetString(kEmailKey);
  return {address.empty() ? "" : subscription_.userId, address};
}

void LocalPush::ChangeEmail(const std::string& address) {
  // Has to be taken before the write, since `Email` reads the profile.
  const EmailSubscription before = Email();
  profile_.SetString(kEmailKey, address);
  OnEmailSubscriptionChanged.Raise(before, Email());
}

Task<> LocalPush::Deliver(std::string text, Duration delay) {
  co_await Delay(clock_, delay);
  // The options are read after the wait, so a later `Init` can still change the display. `None`
  // skips the shell, but `OnReceived` is raised all the same.
  if (options_->inFocusDisplay != PushDisplay::None) shell_.Notify("Velmora", text, true);
  OnReceived.Raise({.body = text, .displayType = options_->inFocusDisplay});
}

}  // namespace velmora
