#pragma once

#include <string>

#include "platform/device/SocialNetwork.h"
#include "platform/engine/Component.h"

namespace velmora {

class LoginController;

struct FbAuthSuccessEventArgs {
  std::string authToken;
  std::string facebookUserId;
  std::string picUrl;
  std::string fullName;
  std::string email;
};

struct FbAuthFailureEventArgs {
  LoginResult result;
  bool isCancelled = false;
  bool isError = false;
};

/// Signs the player in to the social network, by itself when a token is stored, and fetches name, e-mail and picture.
class FacebookHandler : public Component {
 public:
  FacebookHandler(Component& owner, LoginController& loginController)
      : Component(owner), loginController_(loginController) {}

  void AuthenticateWithFacebook() { Run(SignIn()); }
  void AutoLogin();

  Event<FbAuthSuccessEventArgs> OnFBAuthSuccess;
  Event<FbAuthFailureEventArgs> OnFBAuthFailure;
  /// Whether an automatic sign-in is under way; raised once on every visit to the scene.
  Event<bool> OnFBAutoLoginCheckSuccess;

 private:
  void OnEnable() override;
  // Not in Awake: the controller has to be listening before the check reports.
  void Start() override { Run(CheckStoredSignIn()); }

  Task<> CheckStoredSignIn();
  void ReportAutoLogin(bool underWay);
  void OnHideApp(bool isGameShown);

  Task<> SignIn();
  void AuthCallback(const LoginResult& result);
  void UseToken(const AccessToken& token);
  Task<> GetDetails();
  void GetDetailsCallback(const std::string& rawResult);
  static Task<> GetFriends(std::string token);

  LoginController& loginController_;
  std::string tokenString_;
  std::string facebookUserId_;
};

}  // namespace velmora
