/*
 * Fills the launch configuration from the device's remote settings, one lookup per value, with the
 * setting names taken from keys. RemoteConfig and HalvexSessionManager build their connections
 * from these fields, so the copy has to run before either of them goes to the server.
 */
#include "core/config/ServerConfig.h"

#include "platform/device/Device.h"
#include "platform/engine/Log.h"

namespace velmora {

void ServerConfig::SetRemoteServerDetails() {
  constexpr auto kTag = "SetRemoteServerDetails";
  const RemoteSettings& settings = Device::Instance().remoteSettings;

  Log("[ServerConfig/{0}] : Setting Remote Config Details. Key_AppVersionKey = {1}", kTag, keys.Key_AppVersionKey);
  // Endpoint() puts these four together anew at each call. Until this copy it gives an empty host
  // and key, port 0 and no SSL.
  ServerHost = settings.GetString(keys.Key_ServerHost);
  ServerPort = settings.GetInt(keys.Key_ServerPort);
  ServerKey = settings.GetString(keys.Key_ServerKey);
  ServerSsl = settings.GetBool(keys.Key_ServerSsl);
  // Not part of Endpoint(): RemoteConfig passes it separately with its call.
  ServerHttpKey = settings.GetString(keys.Key_ServerHttpKey);
  AppVersion = settings.GetString(keys.Key_AppVersionKey);
  Log("[ServerConfig/{0}] : Android - ServerConfig.AppVersion = {1}", kTag, AppVersion);

  BetaVersion = settings.GetString(keys.Key_BetaVersionKey);
  ForceUpdate = settings.GetBool(keys.Key_ForceUpdateKey);
  ServerUpdateInProgress = settings.GetBool(keys.Key_ServerUpdateInProgressKey);
  ServerAnnouncement = settings.GetString(keys.Key_ServerAnnouncementKey);
  ServerUpdateFrom = settings.GetInt(keys.Key_ServerUpdateFromKey);
  ServerUpdateTo = settings.GetInt(keys.Key_ServerUpdateToKey);
  // The units of both platforms are copied on every device, so the choice among the four is left
  // to the reader.
  AdMobAndroidVideoRewardUnitIdPro = settings.GetString(keys.Key_AdMobAndroidVideoRewardUnitIdProKey);
  AdMobAndroidVideoRewardUnitIdTest = settings.GetString(keys.Key_AdMobAndroidVideoRewardUnitIdTestKey);
  AdMobIosVideoRewardUnitIdPro = settings.GetString(keys.Key_AdMobIosVideoRewardUnitIdProKey);
  AdMobIosVideoRewardUnitIdTest = settings.GetString(keys.Key_AdMobIosVideoRewardUnitIdTestKey);
  Log("[ServerConfig/{0}] : Remote Config fetched : Server config details : ServerHost : {1}", kTag, ServerHost);
}

}  // namespace velmora
