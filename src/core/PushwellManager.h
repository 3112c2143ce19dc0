#pragma once

#include <string>

#include "common/LoginType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Singleton.h"

namespace velmora {

/// Registers the device for push notifications and tags it with whoever is signed in. Notifications are only logged.
class PushwellManager : public Component, public Singleton<PushwellManager> {
 public:
  explicit PushwellManager(Component& owner) : Component(owner) {}

  /// Needs the game configuration. Raises one of the two events before it returns.
  void StartPushwell();
  void SetTags(const std::string& halvexUserId, const std::string& playerName, bool isLoggedIn, LoginType loginType);
  /// The id last reported, empty at first. Each call asks the service again.
  std::string GetPushwellUserId();

  void SetEmail(const std::string& email) { Run(SubmitEmail(email)); }
  void RemoveEmail() { Run(WithdrawEmail()); }
  void ProvideUserConsent();
  void RevokeUserConsent();
  bool DidUserProvidedConsent() const;
  /// A developer's check: a push to this very device, 30 seconds from now.
  void TestNotification() { Run(PostTestNotification()); }

  Event<> OnInitPushwellSuccess;
  Event<std::string> OnInitPushwellFailure;

 private:
  void Awake() override;
  void InitPushwell();
  Task<> RefreshUserId();
  static Task<> SubmitEmail(std::string email);
  static Task<> WithdrawEmail();
  static Task<> PostTestNotification();

  std::string pushwellUserId_;
};

}  // namespace velmora
