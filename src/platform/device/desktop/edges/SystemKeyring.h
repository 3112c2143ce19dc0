#pragma once

#include "platform/device/desktop/DesktopEdges.h"

namespace velmora {

/// The keyring of the user's desktop, whichever kind it is.
class SystemKeyring final : public Keyring {
 public:
  Task<std::string> Read(std::string entry) override;
  Task<> Write(std::string entry, std::string secret) override;
};

}  // namespace velmora
