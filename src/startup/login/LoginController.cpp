#include "startup/login/LoginController.h"

#include "core/config/AppPrefs.h"
#include "core/navigation/LoadingManager.h"
#include "core/session/ClientErrors.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "platform/device/Device.h"
#include "platform/link/Errors.h"
#include "startup/login/FacebookHandler.h"
#include "startup/login/LoginHandler.h"
#include "startup/login/LoginView.h"

namespace velmora {
namespace {

constexpr int kUnauthorized = 401;

LoadingManager& Overlay() { return LoadingManager::Instance(); }

std::string NameOfId(LoginType type) {
  switch (type) {
    case LoginType::GUEST: return "Device Id";
    case LoginType::FACEBOOK: return "Facebook Id";
    case LoginType::GOOGLE_PLAY: return "Google Id";
    case LoginType::NONE: break;
  }
  return "";
}

}  // namespace

void LoginController::Awake() { uniqueId_ = Device::Instance().system.DeviceId(); }

void LoginController::OnEnable() {
  Listen(facebookHandler_.OnFBAuthSuccess, &LoginController::OnFacebookAuthenticationSuccess);
  Listen(facebookHandler_.OnFBAuthFailure, &LoginController::OnFacebookAuthenticationFailure);
  Listen(facebookHandler_.OnFBAutoLoginCheckSuccess, &LoginController::OnFBAutoLoginCheckSuccess);

  Listen(loginHandler_.OnGuestLoginSuccess, &LoginController::OnGuestLoginSuccess);
  Listen(loginHandler_.OnGuestLoginFailure,
         [this](const auto& args) { HandleLoginErrors(args.error, "Guest Login Failed."); });
  Listen(loginHandler_.OnFbLoginSuccess, &LoginController::OnFbLoginSuccess);
  Listen(loginHandler_.OnFbLoginFailure, &LoginController::OnFbLoginFailure);
  Listen(loginHandler_.OnGPGSLoginSuccess, &LoginController::OnGPGSLoginSuccess);
  Listen(loginHandler_.OnGPGSLoginFailure,
         [this](const auto& args) { HandleLoginErrors(args.error, "Google Login Failed."); });

  auto& session = HalvexSessionManager::Instance();
  Listen(session.OnSessionConnect, &LoginController::OnSessionConnect);
  Listen(session.OnMyProfileFetchSuccess, [this](const auto& args) { OnMyProfileFetchSuccess(args.self); });
  Listen(session.OnMyProfileFetchFailure,
         [](const auto& args) { HandleErrors(args.error, "OnUserProfileFetchFailure", ErrorWording::Login); });
  Listen(session.OnUserProfileUpdateSuccess, [this](const auto& args) { OnUserProfileUpdateSuccess(args.userData); });
  Listen(session.OnUserProfileUpdateFailure,
         [](const auto& args) { HandleErrors(args.error, "OnUserProfileUpdateFailure", ErrorWording::Login); });
}

void LoginController::OnFBAutoLoginCheckSuccess(bool underWay) {
  constexpr auto kTag = "OnFBAutoLoginCheckSuccess";
  if (underWay) return;
  Log("[{0}] Checking for Auto Login Guest.", kTag);
  if (const auto session = HalvexSessionManager::Instance().RestoreSession()) {
    Log("[{0}] Re-authenticating session.", kTag);
    Overlay().SetLoadingText(kLoggingUser);
    return loginHandler_.DoConnect(*session);
  }
  const std::string deviceId = AppPrefs::GetString(AppPrefs::prefs_user_device_id);
  if (deviceId.empty()) return Overlay().HideLoadingPanel(false);
  CustomGameManager::Instance().loginType = LoginType::GUEST;
  loginHandler_.DoGuestLoginHalvex(deviceId);
}

void LoginController::DoGuestLogin() {
  // A social sign-in that failed half-way must not lend the guest its id or its picture.
  uniqueId_ = Device::Instance().system.DeviceId();
  picUrl_.clear();
  CustomGameManager::Instance().loginType = LoginType::GUEST;
  loginHandler_.DoGuestLoginHalvex(uniqueId_);
}

void LoginController::DoFBLogin() {
  CustomGameManager::Instance().loginType = LoginType::FACEBOOK;
  facebookHandler_.AuthenticateWithFacebook();
}

void LoginController::OnFacebookAuthenticationSuccess(const FbAuthSuccessEventArgs& args) {
  Log("[{0}] Facebook Authentication done, Now performing Halvex Login", "OnFacebookAuthenticationSuccess");
  picUrl_ = args.picUrl;
  fullName_ = args.fullName;
  email_ = args.email;
  uniqueId_ = args.facebookUserId;
  AppPrefs::SetString(AppPrefs::prefs_fb_token, args.authToken);
  Overlay().SetLoadingText(kLoggingUser);
  loginHandler_.DoFbHalvexLogin(args.authToken);
}

void LoginController::OnFacebookAuthenticationFailure(const FbAuthFailureEventArgs& args) {
  constexpr auto kTag = "OnFacebookAuthenticationFailure";
  Log("[{0}] : Facebook Authentication Failed", kTag);
  Overlay().HideLoadingPanel(false);
  if (args.isCancelled) {
    ShowFbErrorPopup("User Cancelled Login.");
  } else if (args.isError) {
    ShowFbErrorPopup(args.result.error);
  } else {
    ShowNoInternetPopup();
  }
  Log("[{0}] : Error : {1}", kTag, args.result.error);
}

void LoginController::OnGuestLoginSuccess(const LoginSuccessEventArgs& args) {
  Log("[{0}] Login Successful", "OnGuestLoginSuccess");
  AppPrefs::SetString(AppPrefs::prefs_user_device_id, args.authToken);
  Connect(LoginType::GUEST, args);
}

void LoginController::OnFbLoginSuccess(const LoginSuccessEventArgs& args) {
  Log("[{0}] Facebook Login Successful", "OnFbLoginSuccess");
  AppPrefs::SetString(AppPrefs::prefs_fb_token, args.authToken);
  Connect(LoginType::FACEBOOK, args);
}

void LoginController::OnGPGSLoginSuccess(const LoginSuccessEventArgs& args) {
  Log("[{0}] Google Login Successful", "OnGPGSLoginSuccess");
  AppPrefs::SetString(AppPrefs::prefs_gpgs_token, args.authToken);
  Connect(LoginType::GOOGLE_PLAY, args);
}

void LoginController::OnFbLoginFailure(const LoginFailureEventArgs& args) {
  Log("[{0}] :  FB Login Failed: let's check reason : '{1}' . StackTrace : '{2}'.", "OnFbLoginFailure",
      args.error.Message(), args.error);
  HandleLoginErrors(args.error, "FB login failed.");
}

void LoginController::Connect(LoginType type, const LoginSuccessEventArgs& args) {
  Overlay().SetLoadingText(kLoggingUser);
  CustomGameManager::Instance().loginType = type;
  loginHandler_.DoConnect(args.session);
}

void LoginController::OnSessionConnect(const std::string& status) {
  if (status == SessionStatus::kSuccess) {
    Log("[{0}] Connection Established", "OnSessionConnect");
    Overlay().SetLoadingText(kLoggingUser);
    HalvexSessionManager::Instance().FetchUserProfile(false);
  } else if (status == SessionStatus::kAlreadyConnected) {
    Overlay().FinishWith("Already logged in from other device.");
    loginView_.ShowMultipleSessionPopup();
  } else {
    Overlay().FinishWith("Connection Failed.");
  }
}

void LoginController::HandleLoginErrors(const Error& error, const std::string& customMessage) {
  const std::string message = error.Message();
  const auto* refusal = error.As<link::ApiError>();
  if (!refusal && !error.As<link::TimeoutError>()) {
    Overlay().SetLoadingText("Can't connect to server.");
    Overlay().HideLoadingPanel(false);
    ShowNoInternetPopup();
  } else if (refusal && EqualsIgnoringCase(message, "Could not authenticate Facebook profile.")) {
    Overlay().FinishWith("Logging failed");
  } else if (!refusal || refusal->status != kUnauthorized) {
    Overlay().FinishWith(message);
  } else if (EqualsIgnoringCase(message, "Error finding or creating user account.")) {
    ShowBan(customMessage);
  } else {
    Overlay().FinishWith("Loign Failed");
  }
  LogError("[{0}] :  LoginError = Message : '{1}' . Full StackTrace : '{2}'.", customMessage, message, error);
}

void LoginController::ShowBan(const std::string& customMessage) {
  const LoginType type = CustomGameManager::Instance().loginType;
  Overlay().FinishWith("User is Blocked");
  // A device id is enough to sign in with, so the log gets only its beginning.
  LogError("[{0}] : ** User is Blocked = {1}", customMessage,
           type == LoginType::GUEST ? CutText(uniqueId_, 8) : uniqueId_);
  loginView_.ShowBannedUserInfo(NameOfId(type), uniqueId_);
}

void LoginController::ShowFbErrorPopup(const std::string& msg) { loginView_.ShowFbErrorPopup(msg); }

void LoginController::ShowNoInternetPopup() { loginView_.ShowDisconnectPopup(); }

}  // namespace velmora
