#pragma once

#include <string>

#include "core/config/LaunchConfigKeys.h"
#include "platform/engine/Singleton.h"
#include "platform/link/Endpoint.h"

namespace velmora {

/// The launch configuration: where the server is, who may play, and the advert units. None of it is built in.
class ServerConfig : public Singleton<ServerConfig> {
 public:
  explicit ServerConfig(const BuildSettings& build) : keys(build) {}

  /// Copies the values from the device's remote settings, after a good fetch.
  void SetRemoteServerDetails();
  link::Endpoint Endpoint() const { return {ServerKey, ServerHost, ServerPort, ServerSsl}; }

  const LaunchConfigKeys keys;

  std::string ServerHost;
  int ServerPort = 0;
  std::string ServerKey;
  bool ServerSsl = false;
  std::string ServerHttpKey;
  /// The oldest version that may play.
  std::string AppVersion;
  std::string BetaVersion;
  bool ForceUpdate = false;
  bool ServerUpdateInProgress = false;
  std::string ServerAnnouncement;
  int ServerUpdateFrom = 0;
  int ServerUpdateTo = 0;
  std::string AdMobAndroidVideoRewardUnitIdPro;
  std::string AdMobAndroidVideoRewardUnitIdTest;
  std::string AdMobIosVideoRewardUnitIdPro;
  std::string AdMobIosVideoRewardUnitIdTest;
};

}  // namespace velmora
