/*
 * Follows the connection while the Menu is open, and ends the session on logout. A lost connection
 * or a failed reconnect leads to the retry popup, from which DoReconnect tries again with the
 * stored session; success closes the popup and reloads what may have changed meanwhile. Logging
 * out is a request first: the local data is cleared and the login scene loaded when the session
 * reports back through OnSessionLogout.
 */
#include "core/config/AppPrefs.h"
#include "core/navigation/GameSceneConfig.h"
#include "core/navigation/LoadingManager.h"
#include "core/navigation/OpenSceneManager.h"
#include "core/session/ClientErrors.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "lobby/menu/MenuController.h"
#include "lobby/menu/MenuRequests.h"
#include "lobby/menu/MenuView.h"
#include "platform/device/Device.h"
#include "startup/localization/LocalizationManager.h"

namespace velmora {

void MenuController::ListenToSession() {
  auto& session = HalvexSessionManager::Instance();
  Listen(session.OnSessionLogout, &MenuController::OnSessionLogout);
  Listen(session.OnSessionReconnectSuccess, &MenuController::OnSessionReconnectSuccess);
  Listen(session.OnSessionReconnectFailure, &MenuController::OnSessionReconnectFailure);
  Listen(session.OnSessionError, &MenuController::OnSessionError);
  Listen(session.OnSessionDisconnect, &MenuController::OnSessionDisconnect);
}

void MenuController::OnSessionDisconnect(const SessionDisconnectEventArgs& /*args*/) {
  // LogOut sets the flag, so a disconnect that the player brought about himself raises no retry
  // popup.
  if (!isLogout_) ShowDisconnectPopup("ShowDisconnectPopup");
}

void MenuController::ShowDisconnectPopup(const char* tag) {
  LoadingManager::Instance().HideLoadingPanel(false);
  menuView_.serverDisconnectReson.SetText(Localized("MENU", "RETRY.REASON"));
  Log("[{0}] : Session Disconnected.", tag);
  menuView_.SetRetryConnectionPopup(true);
}

void MenuController::DoReconnect() {
  auto& session = HalvexSessionManager::Instance();
  // The caller has to set doReconnect first, as MenuView::RetryToConnect does. Without it the
  // popup stays open and no overlay appears.
  if (!session.doReconnect) return;
  menuView_.SetRetryConnectionPopup(false);
  LoadingManager::Instance().ShowLoadingPanel("Reconnecting session..", LoadingManager::FULL);
  session.ReConnectSession(session._Session());
}

void MenuController::OnSessionReconnectSuccess(const std::string& status) {
  constexpr auto kTag = "MenuController/OnSessionReconnectSuccess";
  if (status != SessionStatus::kSuccess) {
    LogError("[{0}] : Reconnect to old session failed.", kTag);
    return;
  }
  LoadingManager::Instance().ShowBriefly("Reconnected session.");
  requests_.ListUserClubs.Raise(CustomGameManager::Instance().UserId());
  menuView_.SetRetryConnectionPopup(false);
  Log("[{0}] : Reconnect to old session success.", kTag);
  // Meanwhile a table may have paid its chips back, or be keeping a seat of which we never heard.
  HalvexSessionManager::Instance().FetchUserProfile(true);
}

void MenuController::OnSessionReconnectFailure(const std::string& reason) {
  // While silent attempts are running, a failed one is not shown to the player; the popup comes
  // when they are off.
  if (HalvexSessionManager::Instance().doSilentReconnect) return;
  LoadingManager::Instance().ShowBriefly("Can't reconnect to session.");
  menuView_.serverDisconnectReson.SetText(Localized("MENU", "RETRY.REASON"));
  menuView_.SetRetryConnectionPopup(true);
  Log("[{0}] : Reconnect to old session failed! Reason : {1}", "MenuController/OnSessionReconnectFailure", reason);
}

void MenuController::OnSessionError(const ClientErrorEventArgs& args) {
  LoadingManager::Instance().ShowBriefly("Session Error : " + args.inError.Message());
  // Takes the same way as a failed reconnect, so a session error also ends in the retry popup
  // unless silent attempts are running.
  OnSessionReconnectFailure(args.inError.Message());
  HandleErrors(args.inError, "MenuController/OnSessionError");
}

void MenuController::LogOut() {
  // Set before Logout, because the disconnect that this causes must already find it true.
  isLogout_ = true;
  LoadingManager::Instance().ShowLoadingPanel("Logging Out..", LoadingManager::FULL);
  HalvexSessionManager::Instance().Logout();
}

// A failed logout clears the local data just like a successful one: the status changes nothing but
// the log text.
void MenuController::OnSessionLogout(bool status) {
  Log("[{0}] : Loading login scene with logout {1}.", "OnSessionLogout", status ? "success" : "failed");
  if (SocialNetwork& social = Device::Instance().social; social.IsLoggedIn()) social.LogOut();
  // Removed before the login scene loads, so that it starts without the tokens, session and bonus
  // date of the account just left.
  for (const char* key : {AppPrefs::prefs_fb_token, AppPrefs::prefs_gpgs_token, AppPrefs::prefs_user_device_id,
                          AppPrefs::prefs_session, AppPrefs::prefs_last_daily_bonus_collected}) {
    AppPrefs::DeleteKey(key);
  }
  LogWarning("Cleaning Player Data");
  CustomGameManager::Instance().CleanData();
  // The Menu does not hold the club data itself, so it asks the screens that do to drop it.
  requests_.CleanClubData.Raise();
  OpenSceneManager::Instance().LoadScene(GameSceneConfig::LoginScene);
}

}  // namespace velmora
