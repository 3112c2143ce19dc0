#pragma once

#include <QTemporaryDir>

#include <optional>

#include "platform/device/Device.h"
#include "platform/device/desktop/DesktopDevice.h"
#include "support/FakeEdges.h"
#include "support/FakeServer.h"

namespace velmora {

/// An engine and the real desktop services on a temporary profile, with fakes only at the edges.
struct DeviceRig {
  DeviceRig() {
    root.Wake();
    Restart();
  }
  ~DeviceRig() { root.Retire(); }

  /// As a new run of the program: only the profile and the keyring remain.
  void Restart() {
    desktop.emplace(root, profileDir, server, launchConfigUrl, edges);
    desktop->Wake();
  }

  static Device& Services() { return Device::Instance(); }

  ManualClock clock;
  Engine engine{clock};
  FakeServer server{clock};
  FakeEdges edges;
  QTemporaryDir folder;
  std::string profileDir = folder.filePath("profile").toStdString();
  Promise<std::string> launchConfigUrl;
  Component root;
  std::optional<DesktopDevice> desktop;
};

}  // namespace velmora
