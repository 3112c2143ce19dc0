/*
 * Builds the desktop services as one bundle and publishes them through a `Device`. The two file
 * stores come first, then the services that keep data in them or reach out through the edges. The
 * dialogs belong to the view itself, and the practice providers are handed references to them.
 */
#include "platform/device/desktop/DesktopDevice.h"

#include "platform/device/Device.h"
#include "platform/device/desktop/DesktopReminders.h"
#include "platform/device/desktop/DesktopSystem.h"
#include "platform/device/desktop/FileStore.h"
#include "platform/device/desktop/KeyringStore.h"
#include "platform/device/desktop/LocalPush.h"
#include "platform/device/desktop/WebPictureLoader.h"
#include "platform/device/desktop/WebSettings.h"
#include "platform/device/desktop/practice/PracticeAdverts.h"
#include "platform/device/desktop/practice/PracticeGamesPlatform.h"
#include "platform/device/desktop/practice/PracticeSocialNetwork.h"

namespace velmora {

// Members are built in the order they are declared and destroyed in reverse, whatever the
// initializer list says. A service must therefore stay below what it refers to, and `device`,
// which takes nearly all of them, stays last.
struct DesktopDevice::Services {
  Services(DesktopDevice& dialogs, const std::string& profileDir, link::Transport& transport,
           Promise<std::string> launchConfigUrl, DesktopEdges outerEdges, Clock& clock)
      : edges(std::move(outerEdges)),
        storage(profileDir + "/storage.json"),
        profile(profileDir + "/device.json"),
        protectedStore(*edges.keyring, profile, clock),
        pictures(transport, clock),
        remoteSettings(transport, clock, std::move(launchConfigUrl)),
        social(dialogs.signIn, dialogs.invite, protectedStore, clock),
        gamesPlatform(dialogs.signIn),
        adverts(dialogs.advert, clock),
        push(profile, *edges.shell, clock),
        reminders(profile, *edges.shell, clock),
        system(profile, *edges.shell) {}

  // Has to be first: the initializers that follow dereference its pointers, and services keep the
  // references for as long as they live.
  DesktopEdges edges;
  FileStore storage;
  /// What the services themselves remember, apart from the game's keys.
  FileStore profile;
  KeyringStore protectedStore;
  WebPictureLoader pictures;
  WebSettings remoteSettings;
  PracticeSocialNetwork social;
  PracticeGamesPlatform gamesPlatform;
  PracticeAdverts adverts;
  LocalPush push;
  DesktopReminders reminders;
  DesktopSystem system;
  Device device{{storage, protectedStore, *edges.audio, pictures, remoteSettings, social, gamesPlatform, adverts, push,
                 reminders, system}};
};

DesktopDevice::DesktopDevice(Component& owner, const std::string& profileDir, link::Transport& transport,
                             Promise<std::string> launchConfigUrl, DesktopEdges edges)
    : View(owner),
      services_(std::make_unique<Services>(*this, profileDir, transport, std::move(launchConfigUrl), std::move(edges),
                                           Engine::Instance().RealClock())) {}

// Defined here because `std::unique_ptr` can delete `Services` only where that type is complete.
DesktopDevice::~DesktopDevice() = default;

}  // namespace velmora
