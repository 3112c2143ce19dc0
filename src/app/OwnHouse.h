#pragma once

#include <QProcess>

#include <string>

#include "app/HouseFolder.h"
#include "platform/engine/Promise.h"

namespace velmora {

/// The practice server as a child process, on a free loopback port. It ends with the game, also when that is killed.
class OwnHouse {
 public:
  /// Settles `launchConfigUrl` when the house is ready, or has failed to start. Throws `HouseFolder::InUse`.
  OwnHouse(const std::string& profileDir, Promise<std::string> launchConfigUrl);
  ~OwnHouse();

 private:
  void Fail();

  HouseFolder folder_;
  Promise<std::string> launchConfigUrl_;
  QProcess process_;
};

}  // namespace velmora
