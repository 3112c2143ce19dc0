#pragma once

#include <string>

#include "common/GameConfig.h"
#include "platform/engine/Component.h"
#include "platform/link/Records.h"
#include "platform/link/Transport.h"

namespace velmora {

/// Fetches the server's game configuration during start-up, before anybody has signed in, and keeps it.
class RemoteConfig : public Component, public Singleton<RemoteConfig> {
  Q_OBJECT

 public:
  RemoteConfig(Component& owner, link::Transport& transport) : Component(owner), transport_(transport) {}

  /// All zero until the first good fetch.
  static const GameConfig& Game();

  void FetchRemoteConfig() { Run(LoadRemoteConfig()); }

  RemoteConfigData remoteConfigData;
  Event<> OnRemoteConfigFetchSuccess;
  /// With the error's message.
  Event<std::string> OnRemoteConfigFetchFailure;

 private:
  Task<> LoadRemoteConfig();
  Task<link::RpcReply> GetRemoteConfig() const;

  link::Transport& transport_;
};

}  // namespace velmora
