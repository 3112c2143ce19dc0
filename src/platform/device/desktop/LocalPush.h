#pragma once

#include <optional>

#include "platform/device/KeyValueStore.h"
#include "platform/device/PushService.h"
#include "platform/device/desktop/DesktopEdges.h"
#include "platform/engine/Wait.h"

namespace velmora {

/// Push without a service behind it: the ids, tags, e-mail and consent are kept in the profile, and the only
/// notifications that arrive are those the device posts to itself.
class LocalPush final : public PushService {
 public:
  LocalPush(KeyValueStore& profile, DesktopShell& shell, Clock& clock)
      : profile_(profile), shell_(shell), clock_(clock) {}

  void Init(const PushOptions& options) override;
  Task<PushSubscription> Ids() override { co_return subscription_; }
  void SendTags(const std::map<std::string, std::string>& tags) override;
  Task<> SetEmail(std::string email) override;
  Task<> LogoutEmail() override;
  void SetUserConsent(bool consented) override;
  bool UserProvidedConsent() const override;
  Task<> PostNotification(std::string userId, std::string englishText, Duration delay) override;

 private:
  void RefreshSubscription();
  EmailSubscription Email() const;
  void ChangeEmail(const std::string& address);
  Task<> Deliver(std::string text, Duration delay);

  KeyValueStore& profile_;
  DesktopShell& shell_;
  Clock& clock_;
  std::optional<PushOptions> options_;
  PushSubscription subscription_;
  TaskScope tasks_;
};

}  // namespace velmora
