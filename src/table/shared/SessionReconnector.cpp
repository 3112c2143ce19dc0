/*
 * Answers the session manager's two reconnect events and the two buttons of the disconnect popup.
 * DoReconnect asks for the session again; success runs the table's own ReconnectToGame as a
 * routine held in `rejoin_`, and failure brings up the popup, from which the player can try again
 * or leave for the Menu. An overlay text goes with each step.
 */
#include "table/shared/SessionReconnector.h"

#include "core/navigation/LoadingManager.h"
#include "core/navigation/OpenSceneManager.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "startup/localization/LocalizationManager.h"
#include "table/shared/PopupView.h"

namespace velmora {
namespace {

void ShowOverlay(const std::string& text) { LoadingManager::Instance().ShowLoadingPanel(text, LoadingManager::FULL); }

}  // namespace

void SessionReconnector::OnEnable() {
  auto& session = HalvexSessionManager::Instance();
  Listen(session.OnSessionReconnectSuccess, &SessionReconnector::OnSessionReconnectSuccess);
  Listen(session.OnSessionReconnectFailure, &SessionReconnector::OnSessionReconnectFailure);
}

void SessionReconnector::DoReconnect() {
  auto& session = HalvexSessionManager::Instance();
  session.doReconnect = true;
  popupView_.HidePopup(Popup::SERVER_DISCONNECT);
  ShowOverlay("Reconnecting session..");
  session.ReConnectSession(session._Session());
}

void SessionReconnector::GoToMenuDirect() {
  HalvexSessionManager::Instance().doReconnect = true;
  ShowOverlay("Loading Menu..");
  OpenSceneManager::Instance().LoadScene(GameSceneConfig::MenuScene);
}

void SessionReconnector::OnSessionReconnectSuccess(const std::string& status) {
  constexpr auto kTag = "ReConnectController/OnSessionReconnectSuccess";
  if (status != SessionStatus::kSuccess) return LogError("[{0}] : Reconnect to old session failed! .", kTag);
  // Attempts that overlap share one connect, and each of them reports it.
  if (rejoin_.IsRunning()) return;

  ShowOverlay("Reconnected session.");
  Log("[{0}] : Reconnect to old session success.", kTag);
  OnReloadClubs.Raise(CustomGameManager::Instance().UserId());
  ShowOverlay("Reconnecting to game..");
  // Keeping the routine is what lets the IsRunning check above turn away a second report while the
  // first still rejoins. Once it has finished, a later loss of connection can start a new one.
  rejoin_ = Run(ReconnectToGame());
}

void SessionReconnector::OnSessionReconnectFailure(const std::string& reason) {
  // Failures of the silent attempts stay hidden from the player; the popup is for those that come
  // while `doSilentReconnect` is off.
  if (HalvexSessionManager::Instance().doSilentReconnect) return;

  LoadingManager::Instance().ShowBriefly("Can't reconnect to session.");
  Log("[{0}] : Reconnect to old session failed! Reason : {1}", "ReConnectController/OnSessionReconnectFailure", reason);
  popupView_.ShowDisconnectPopup(Localized("GAME", "DISCONNECT.FAILED"));
}

}  // namespace velmora
