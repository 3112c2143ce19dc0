#pragma once

#include "platform/device/AudioOutput.h"
#include "platform/device/GamesPlatform.h"
#include "platform/device/KeyValueStore.h"
#include "platform/device/PictureLoader.h"
#include "platform/device/ProtectedStore.h"
#include "platform/device/PushService.h"
#include "platform/device/ReminderScheduler.h"
#include "platform/device/RemoteSettings.h"
#include "platform/device/RewardedAdverts.h"
#include "platform/device/SocialNetwork.h"
#include "platform/device/SystemServices.h"
#include "platform/engine/Singleton.h"

namespace velmora {

/// One implementation of each service; a port to another kind of device fills this in and changes nothing else.
struct DeviceServices {
  KeyValueStore& storage;
  ProtectedStore& protectedStore;
  AudioOutput& audio;
  PictureLoader& pictures;
  RemoteSettings& remoteSettings;
  SocialNetwork& social;
  GamesPlatform& gamesPlatform;
  RewardedAdverts& adverts;
  PushService& push;
  ReminderScheduler& reminders;
  SystemServices& system;
};

/// The game's way to the device it runs on: `Device::Instance().storage.HasKey(...)`.
class Device : public DeviceServices, public Singleton<Device> {
 public:
  explicit Device(const DeviceServices& services) : DeviceServices(services) {}
};

}  // namespace velmora
