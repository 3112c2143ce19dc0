/*
 * Makes a fresh speaker, keyring and session shell on each call, listed in the field order that
 * the aggregate expects.
 */
#include "platform/device/desktop/DesktopEdges.h"

#include "platform/device/desktop/edges/SessionShell.h"
#include "platform/device/desktop/edges/Speaker.h"
#include "platform/device/desktop/edges/SystemKeyring.h"

namespace velmora {

DesktopEdges DesktopEdges::OfThisMachine() {
  return {std::make_shared<Speaker>(), std::make_shared<SystemKeyring>(), std::make_shared<SessionShell>()};
}

}  // namespace velmora
