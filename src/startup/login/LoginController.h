#pragma once

#include <string>

#include "common/LoginType.h"
#include "common/UserData.h"
#include "platform/engine/Component.h"
#include "platform/link/Records.h"

namespace velmora {

class FacebookHandler;
class LoginHandler;
class LoginView;
struct FbAuthFailureEventArgs;
struct FbAuthSuccessEventArgs;
struct LoginFailureEventArgs;
struct LoginSuccessEventArgs;

/// What the overlay says through every step of a sign-in.
inline const std::string kLoggingUser = "Logging user...";

/// Takes the player from stored credentials or a button to the Menu: authenticate, connect, fetch the account, set it
/// up if it is new. Every error ends with the overlay gone and the buttons usable.
class LoginController : public Component {
 public:
  LoginController(Component& owner, LoginView& loginView, LoginHandler& loginHandler, FacebookHandler& facebookHandler)
      : Component(owner), loginView_(loginView), loginHandler_(loginHandler), facebookHandler_(facebookHandler) {}

  void DoGuestLogin();
  void DoFBLogin();
  /// The games platform has no button yet.
  void DoGPGSLogin() {}
  void CreateGuestAccount(const std::string& name, const std::string& avatarUrl);

  void ShowFbErrorPopup(const std::string& msg);
  void ShowNoInternetPopup();

 private:
  void Awake() override;
  void OnEnable() override;

  // LoginController.cpp: as far as the connected socket.
  void OnFBAutoLoginCheckSuccess(bool underWay);
  void OnFacebookAuthenticationSuccess(const FbAuthSuccessEventArgs& args);
  void OnFacebookAuthenticationFailure(const FbAuthFailureEventArgs& args);
  void OnGuestLoginSuccess(const LoginSuccessEventArgs& args);
  void OnFbLoginSuccess(const LoginSuccessEventArgs& args);
  void OnFbLoginFailure(const LoginFailureEventArgs& args);
  void OnGPGSLoginSuccess(const LoginSuccessEventArgs& args);
  void Connect(LoginType type, const LoginSuccessEventArgs& args);
  void OnSessionConnect(const std::string& status);
  void HandleLoginErrors(const Error& error, const std::string& customMessage);
  void ShowBan(const std::string& customMessage);

  // LoginControllerAccount.cpp: from the fetched account to the Menu.
  void OnMyProfileFetchSuccess(const link::User& account);
  void SetUpGuest(const link::User& account);
  void SetUpSocialAccount(const link::User& account, int64_t startingChips);
  void OnUserProfileUpdateSuccess(const UserData& userData);
  static void UpdateUserProfile(bool created);
  static void LoadMenuScene();

  LoginView& loginView_;
  LoginHandler& loginHandler_;
  FacebookHandler& facebookHandler_;

  /// What the social network says about the player.
  std::string picUrl_;
  std::string fullName_;
  std::string email_;
  /// What a banned player quotes to support: the device id, or the social network's user id.
  std::string uniqueId_;
};

}  // namespace velmora
