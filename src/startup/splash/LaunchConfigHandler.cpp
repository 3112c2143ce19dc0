/*
 * Asks the platform for fresh remote settings and turns the completed fetch into one success or
 * failure event.
 */
#include "startup/splash/LaunchConfigHandler.h"

#include "core/config/ServerConfig.h"
#include "platform/device/Device.h"

namespace velmora {

void LaunchConfigHandler::Awake() {
  RemoteSettings& settings = Device::Instance().remoteSettings;
  settings.ForceUpdate();
  ListenAlways(settings.OnCompleted, &LaunchConfigHandler::OnFetchCompleted);
}

void LaunchConfigHandler::OnFetchCompleted(bool fromServer, bool settingsChanged, int httpStatus) {
  Log("[{0}] : fromServer = {1}, settingsChanged = {2}, status = {3}", "LaunchConfigHandler/OnFetchCompleted",
      fromServer, settingsChanged, httpStatus);
  // A completion that did not come from the server raises neither event.
  if (!fromServer) return;
  if (httpStatus != 200) return OnLaunchConfigFetchFailure.Raise("RemoteConfig Fetch Failed!");
  // Copied before the event, because SplashController reads `ServerConfig` as soon as it hears of
  // success.
  ServerConfig::Instance().SetRemoteServerDetails();
  OnLaunchConfigFetchSuccess.Raise();
}

}  // namespace velmora
