/*
 * Declares the network's calls over borrowed dialogs, a store and a clock. `Init` has to finish
 * before `IsInitialized` turns true, while the sign-in itself is kept in the store and not in a
 * field.
 */
#pragma once

#include "platform/device/ProtectedStore.h"
#include "platform/device/SocialNetwork.h"
#include "platform/device/desktop/practice/InviteDialog.h"
#include "platform/device/desktop/practice/PracticeAccount.h"
#include "platform/device/desktop/practice/SignInDialog.h"

namespace velmora {

/// A social network that lives on this device: a name signs in, nobody has friends, and events go to the log.
class PracticeSocialNetwork final : public SocialNetwork {
 public:
  PracticeSocialNetwork(SignInDialog& signIn, InviteDialog& invite, ProtectedStore& secrets, Clock& clock);

  bool IsInitialized() const override { return initialized_; }
  Task<> Init() override;
  void ActivateApp() override;
  std::optional<AccessToken> CurrentAccessToken() const override;
  Task<LoginResult> LogInWithReadPermissions(std::vector<std::string> permissions) override;
  void LogOut() override;
  Task<std::string> Graph(std::string path) override;
  Task<DialogResult> AppRequest(std::string message, std::string title, std::string data) override;
  void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                   const AppEventParameters& parameters) override;

 private:
  Subscription ReportCover(Panel& dialog);

  // The dialogs, the store and the clock are held by reference and must outlive this object.
  SignInDialog& signIn_;
  InviteDialog& invite_;
  ProtectedStore& secrets_;
  Clock& clock_;
  bool initialized_ = false;
  // Initialised after the references and destroyed before them, so dialog changes are no longer
  // reported once the other members start to go.
  Subscription signInCover_;
  Subscription inviteCover_;
};

}  // namespace velmora
