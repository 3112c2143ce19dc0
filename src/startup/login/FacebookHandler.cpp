#include "startup/login/FacebookHandler.h"

#include <QUrl>

#include <fmt/ranges.h>

#include "common/UserData.h"
#include "core/config/AppPrefs.h"
#include "core/navigation/LoadingManager.h"
#include "core/state/CustomGameManager.h"
#include "platform/device/Device.h"
#include "startup/login/LoginController.h"

namespace velmora {
namespace {

struct PictureData {
  std::string url;
  FIELDS(url)
};

struct Picture {
  PictureData data;
  FIELDS(data)
};

struct Details {
  std::string first_name;
  std::string last_name;
  std::string email;
  Picture picture;
  FIELDS(first_name, last_name, email, picture)
};

SocialNetwork& Social() { return Device::Instance().social; }

/// The network neither signed the player in nor named an error: it was stopped, or the player went away.
FbAuthFailureEventArgs ExplainSilence(const LoginResult& result) {
  constexpr auto kTag = "AuthCallback";
  const Json& response = result.dictionary["response"];
  const std::string callbackId = result.dictionary["callback_id"].Dump();
  Log("[{0}] Login Error. Keys = {1} , res = '{2}'", kTag, fmt::format("{}", fmt::join(result.dictionary.Keys(), ",")),
      response.Dump());
  if (response.GetKind() == Json::Kind::Object && response["status"].GetKind() == Json::Kind::Text) {
    Log("[{0}] User login stop. Callback_id = {1}", kTag, callbackId);
    return {.result = result, .isError = true};
  }
  Log("[{0}] User cancelled login. Callback_id = {1}", kTag, callbackId);
  return {.result = result, .isCancelled = true};
}

}  // namespace

void FacebookHandler::OnEnable() { Listen(Social().OnGameShown, &FacebookHandler::OnHideApp); }

void FacebookHandler::OnHideApp(bool isGameShown) { Engine::Instance().SetTimeScale(isGameShown ? 1 : 0); }

Task<> FacebookHandler::CheckStoredSignIn() {
  const bool wasInitialized = Social().IsInitialized();
  if (wasInitialized) {
    Log("[{0}] : fb is intialized", "Awake");
  } else {
    Log("[{0}] : fb is not intialized", "Awake");
    co_await Social().Init();
  }
  if (!Social().IsInitialized()) {
    Log("[{0}] : fb is not yet intialized", "InitCallback");
    co_return ReportAutoLogin(false);
  }
  Social().ActivateApp();
  if (!AppPrefs::HasKey(AppPrefs::prefs_fb_token)) co_return ReportAutoLogin(false);

  CustomGameManager::Instance().loginType = LoginType::FACEBOOK;
  if (wasInitialized) {
    LoadingManager::Instance().SetLoadingText(kLoggingUser);
  } else {
    LoadingManager::Instance().ShowLoadingPanel(kLoggingUser, LoadingManager::FULL);
  }
  AutoLogin();
}

void FacebookHandler::AutoLogin() {
  Log("[{0}] : Doing auto login", "AutoLogin");
  if (AppPrefs::GetString(AppPrefs::prefs_fb_token).empty()) {
    Log("[{0}] Auth token not found in prefs", "AutoLogin");
    return ReportAutoLogin(false);
  }
  const auto token = Social().CurrentAccessToken();
  ReportAutoLogin(token.has_value());
  if (token) UseToken(*token);
}

void FacebookHandler::ReportAutoLogin(bool underWay) {
  if (OnFBAutoLoginCheckSuccess.HasSubscribers()) {
    OnFBAutoLoginCheckSuccess.Raise(underWay);
  } else {
    LoadingManager::Instance().HideLoadingPanel(false);
  }
}

Task<> FacebookHandler::SignIn() {
  Log("[AuthenticateWithFacebook] : Signing in.");
  if (Social().IsLoggedIn()) {
    Social().LogOut();
    Log("[AuthenticateWithFacebook] : Logging out facebook as again logging.");
  }
  AuthCallback(co_await Social().LogInWithReadPermissions({"public_profile", "email", "user_friends"}));
}

void FacebookHandler::AuthCallback(const LoginResult& result) {
  Log("[{0}] : cancelled = {1}, error = '{2}'", "AuthCallback", result.cancelled, result.error);
  if (result.cancelled) return OnFBAuthFailure.Raise({.result = result, .isCancelled = true});
  if (!result.error.empty()) return OnFBAuthFailure.Raise({.result = result, .isError = true});
  const auto token = Social().CurrentAccessToken();
  if (!token) return OnFBAuthFailure.Raise(ExplainSilence(result));
  Run(GetFriends(token->tokenString));
  UseToken(*token);
}

void FacebookHandler::UseToken(const AccessToken& token) {
  Log("[{0}] : User id = {1}", "FacebookHandler", token.userId);
  tokenString_ = token.tokenString;
  facebookUserId_ = token.userId;
  Run(GetDetails());
  for (const auto& permission : token.permissions) Log("[{0}] : Granted {1}", "FacebookHandler", permission);
}

Task<> FacebookHandler::GetDetails() {
  GetDetailsCallback(
      co_await Social().Graph("/me?fields=first_name,last_name,email,picture.width(128).height(128)&limit=100"));
}

void FacebookHandler::GetDetailsCallback(const std::string& rawResult) {
  Log("[{0}] User login success. User Info : {1}", "GetDetailsCallback", rawResult);
  const auto details = TryFromJson<Details>(rawResult);
  if (!details) return loginController_.ShowFbErrorPopup("Could not authenticate with facebook.");
  OnFBAuthSuccess.Raise(
      {.authToken = tokenString_,
       .facebookUserId = facebookUserId_,
       .picUrl = details->picture.data.url,
       .fullName = CutText(Trim(details->first_name + " " + details->last_name), kMaxDisplayNameLength),
       .email = details->email});
}

Task<> FacebookHandler::GetFriends(std::string token) {
  const std::string path = "/v2.12/me/friends";
  Log("[{0}] : GET {1}", "GetFriends", path);
  const std::string query = "?access_token=" + QUrl::toPercentEncoding(QString::fromStdString(token)).toStdString();
  Log("[{0}] FriendsList : {1}", "GetFriendsCallback", co_await Social().Graph(path + query));
}

}  // namespace velmora
