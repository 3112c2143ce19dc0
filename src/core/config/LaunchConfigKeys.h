/*
 * Builds the names used to look up launch configuration values: those of the server end in a
 * suffix chosen from the build's flags, the others are the same for every build.
 */
#pragma once

#include <string>

#include "core/config/BuildSettings.h"

namespace velmora {

/// The names under which the launch configuration holds its values. Those of the server depend on the build.
struct LaunchConfigKeys {
  // With both development flags set, the suffix is "_Local_D". IsProduction is not consulted: "_P"
  // is what remains when neither development flag is set.
  explicit LaunchConfigKeys(const BuildSettings& build)
      : keySet(build.IsLocalDevelopment ? "_Local_D"
               : build.IsDevelopment    ? "_D"
                                        : "_P") {}

  // Must stay declared before the server names: members are initialised in declaration order, and
  // each of those names reads it. With "_P", Key_ServerHost becomes "ServerHost_P".
  std::string keySet;
  std::string Key_ServerHost = "ServerHost" + keySet;
  std::string Key_ServerPort = "ServerPort" + keySet;
  std::string Key_ServerKey = "ServerKey" + keySet;
  std::string Key_ServerSsl = "ServerSsl" + keySet;
  std::string Key_ServerHttpKey = "ServerHttpKey" + keySet;

  // From here on the names are static, so they can be used without an instance.
  static constexpr const char* Key_AppVersionKey = "AppVersion";
  static constexpr const char* Key_BetaVersionKey = "BetaVersion";
  static constexpr const char* Key_ForceUpdateKey = "ForceUpdate";
  static constexpr const char* Key_ServerUpdateToKey = "ServerUpdateTo";
  static constexpr const char* Key_ServerUpdateFromKey = "ServerUpdateFrom";
  static constexpr const char* Key_ServerUpdateInProgressKey = "ServerUpdateInProgress";
  static constexpr const char* Key_ServerAnnouncementKey = "ServerAnnouncement";
  static constexpr const char* Key_AdMobAndroidVideoRewardUnitIdProKey = "AdMobAndroidVideoRewardUnitIdPro";
  static constexpr const char* Key_AdMobAndroidVideoRewardUnitIdTestKey = "AdMobAndroidVideoRewardUnitIdTest";
  static constexpr const char* Key_AdMobIosVideoRewardUnitIdProKey = "AdMobIosVideoRewardUnitIdPro";
  static constexpr const char* Key_AdMobIosVideoRewardUnitIdTestKey = "AdMobIosVideoRewardUnitIdTest";
};

}  // namespace velmora
