/*
 * Runs the start-up as a chain of events, in which each success handler starts the next step. The
 * launch configuration leads to the version check, then to the remote configuration, Halvex,
 * Pushwell and at last the Login scene. No step is polled or timed here, so the chain rests
 * wherever an awaited event has not arrived.
 */
#include "startup/splash/SplashController.h"

#include "core/PushwellManager.h"
#include "core/config/RemoteConfig.h"
#include "core/config/ServerConfig.h"
#include "core/navigation/GameSceneConfig.h"
#include "core/navigation/LoadingManager.h"
#include "core/navigation/OpenSceneManager.h"
#include "core/session/HalvexSessionManager.h"
#include "platform/device/Device.h"
#include "startup/splash/LaunchConfigHandler.h"
#include "startup/splash/SplashView.h"
#include "startup/splash/Version.h"

namespace velmora {

void SplashController::OnEnable() {
  Listen(remoteConfigHandler_.OnLaunchConfigFetchSuccess, &SplashController::OnLaunchConfigFetchSuccess);
  // The failure events listened to here share one handler, which shows the text they carry.
  Listen(remoteConfigHandler_.OnLaunchConfigFetchFailure, &SplashController::OnStartUpFailure);
  Listen(RemoteConfig::Instance().OnRemoteConfigFetchSuccess, &SplashController::OnRemoteConfigFetchSuccess);
  Listen(RemoteConfig::Instance().OnRemoteConfigFetchFailure, &SplashController::OnStartUpFailure);
  Listen(HalvexSessionManager::Instance().OnInitHalvexSuccess, &SplashController::OnInitHalvexSuccess);
  Listen(PushwellManager::Instance().OnInitPushwellSuccess, &SplashController::OnInitPushwellSuccess);
  Listen(PushwellManager::Instance().OnInitPushwellFailure, &SplashController::OnStartUpFailure);
}

void SplashController::OnLaunchConfigFetchSuccess() {
  Log("[{0}] : Application version = {1}, ServerConfig.AppVersion = {2}", "OnLaunchConfigFetchSuccess",
      Device::Instance().system.AppVersion(), ServerConfig::Instance().AppVersion);
  CheckAppVersionAndServerUpdates();
}

void SplashController::CheckAppVersionAndServerUpdates() {
  const ServerConfig& server = ServerConfig::Instance();
  const auto installed = ParseVersion(Device::Instance().system.AppVersion());
  const auto required = ParseVersion(server.AppVersion);
  // Both values are dereferenced below, so an unreadable version on either side has to stop the
  // start-up here.
  if (!installed || !required) return OnStartUpFailure("The server's version could not be read.");

  // Compared number by number: installed 1.9 is older than required 1.10, since 9 is less than 10,
  // though as plain text it would sort after it. This test comes first, so an outdated app is told
  // to update even during server maintenance.
  if (*installed < *required) {
    LogError("Please update your app before continuing");
    splashView_.SetLoadingText("");
    splashView_.ShowAppUpdatePopup();
  } else if (server.ServerUpdateInProgress) {
    // Without an announcement the label is left alone and keeps the text it has.
    if (!server.ServerAnnouncement.empty()) splashView_.SetServerUpdateMessage(server.ServerAnnouncement);
    splashView_.ShowServerUpdatePopup();
    LogError("Please wait for server update to finish");
    splashView_.SetLoadingText("");
  } else {
    // The only branch that carries on; the other two end in a popup and start no further step.
    RemoteConfig::Instance().FetchRemoteConfig();
  }
}

void SplashController::OnRemoteConfigFetchSuccess() {
  Log("Remote Config Fetch Success Callback");
  HalvexSessionManager::Instance().StartHalvex();
}

void SplashController::OnInitHalvexSuccess() {
  splashView_.SetLoadingText("Fetched remote config ..");
  PushwellManager::Instance().StartPushwell();
}

void SplashController::OnInitPushwellSuccess() {
  splashView_.SetLoadingText("Init app..");
  Log("[{0}] : Opening Login Scene from Splash Scene", "OnInitPushwellSuccess");
  // Raised before the scene change, so that the panel is already up while Login loads.
  LoadingManager::Instance().ShowLoadingPanel("", LoadingManager::FULL);
  OpenSceneManager::Instance().LoadScene(GameSceneConfig::LoginScene);
}

void SplashController::OnStartUpFailure(const std::string& status) {
  splashView_.SetLoadingText(status);
  splashView_.ShowServerDisconnectPopup();
}

}  // namespace velmora
