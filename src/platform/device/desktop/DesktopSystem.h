/*
 * Answers from a build constant and an id kept in the profile, and passes addresses on to the
 * shell.
 */
#pragma once

#include "platform/device/SystemServices.h"
#include "platform/device/desktop/DesktopEdges.h"
#include "platform/device/desktop/FileStore.h"

namespace velmora {

/// Each profile counts as a device of its own.
class DesktopSystem final : public SystemServices {
 public:
  DesktopSystem(KeyValueStore& profile, DesktopShell& shell) : profile_(profile), shell_(shell) {}

  std::string AppVersion() const override { return VELMORA_VERSION; }
  // Made and stored on the first call. A profile that loses this key gets a new id.
  std::string DeviceId() override { return StableId(profile_, "device.id"); }
  void OpenUrl(const std::string& url) override { shell_.OpenUrl(url); }

 private:
  KeyValueStore& profile_;
  DesktopShell& shell_;
};

}  // namespace velmora
