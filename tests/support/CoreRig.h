#pragma once

#include <string>

#include "core/CoreServices.h"
#include "support/DeviceRig.h"

namespace velmora {

/// The core's managers on a `DeviceRig`, with the link started against its scripted server.
struct CoreRig : DeviceRig {
  explicit CoreRig(const BuildSettings& build = {}) : core(root, server, build) {
    core.Wake();
    core.serverConfig.ServerHost = FakeServer::Endpoint().host;
    core.serverConfig.ServerPort = FakeServer::Endpoint().port;
    session.StartHalvex();
  }
  ~CoreRig() {
    engine.Scenes().Unload();
    core.Retire();
  }

  /// A guest with 50,000 chips, connected. What that took is forgotten by the server.
  void SignIn(const std::string& userId = "u1", int64_t expiresAtMs = FakeServer::kNeverExpires) {
    game.loginType = LoginType::GUEST;
    game.SetUserDetails({.id = userId, .display_name = "Asha", .metadata = R"({"c_chips":50000,"level":1})"});
    session.ConnectSession(FakeServer::MakeSession(userId, "player", expiresAtMs));
    clock.Advance(0s);
    server.ClearRecords();
  }

  CoreServices core;
  HalvexSessionManager& session = core.sessionManager;
  CustomGameManager& game = core.gameManager;
  LoadingManager& loading = core.loadingManager;
};

}  // namespace velmora
