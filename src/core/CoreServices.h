#pragma once

#include "core/FBManager.h"
#include "core/PushwellManager.h"
#include "core/config/RemoteConfig.h"
#include "core/config/ServerConfig.h"
#include "core/navigation/LoadingManager.h"
#include "core/navigation/OpenSceneManager.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"

namespace velmora {

/// The managers that every scene stands on. The `Engine` and the `Device` must outlive them.
class CoreServices : public Component {
  Q_OBJECT
  EXPOSE(loadingManager)

 public:
  CoreServices(Component& owner, link::Transport& transport, const BuildSettings& build)
      : Component(owner),
        serverConfig(build),
        sessionManager(*this, transport, build),
        remoteConfig(*this, transport) {}

  ServerConfig serverConfig;
  /// The first to wake, since it switches the log on.
  HalvexSessionManager sessionManager;
  RemoteConfig remoteConfig;
  CustomGameManager gameManager{*this};
  LoadingManager loadingManager{*this};
  OpenSceneManager sceneManager{*this};
  FBManager fbManager{*this};
  PushwellManager pushwellManager{*this};
};

}  // namespace velmora
