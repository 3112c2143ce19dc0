#pragma once

#include "platform/device/desktop/DesktopEdges.h"

namespace velmora {

/// A desktop with no sound, keyring or browser. It remembers nothing, so a long run does not grow by it.
DesktopEdges SilentEdges();

}  // namespace velmora
