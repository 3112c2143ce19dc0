#pragma once

#include <memory>
#include <string>

#include "platform/device/desktop/DesktopEdges.h"
#include "platform/device/desktop/practice/AdvertDialog.h"
#include "platform/device/desktop/practice/InviteDialog.h"
#include "platform/device/desktop/practice/SignInDialog.h"
#include "platform/engine/Promise.h"
#include "platform/engine/View.h"
#include "platform/link/Transport.h"

namespace velmora {

/// Makes the desktop's services and, while it lives, offers them as `Device::Instance()`. It is also the view of the
/// dialogs that the practice providers lay over the game.
class DesktopDevice : public View {
  Q_OBJECT
  SUBVIEW(SignInDialog, signIn)
  SUBVIEW(InviteDialog, invite)
  SUBVIEW(AdvertDialog, advert)

 public:
  /// The address of the launch configuration may come later, or be rejected: fetches wait for it, or fail.
  DesktopDevice(Component& owner, const std::string& profileDir, link::Transport& transport,
                Promise<std::string> launchConfigUrl, DesktopEdges edges = DesktopEdges::OfThisMachine());
  ~DesktopDevice() override;

 private:
  struct Services;
  std::unique_ptr<Services> services_;
};

}  // namespace velmora
