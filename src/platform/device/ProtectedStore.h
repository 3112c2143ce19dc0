#pragma once

#include "platform/device/KeyValueStore.h"
#include "platform/engine/Task.h"

namespace velmora {

/// The store for sign-in tokens, which never reach a clear file.
class ProtectedStore : public KeyValueStore {
 public:
  /// Ends once what earlier runs stored can be read, or waiting for it has been given up. `SocialNetwork::Init` awaits
  /// this, so the sign-in steps that follow it need not.
  virtual Task<> Ready() = 0;
};

}  // namespace velmora
