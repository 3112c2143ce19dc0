#pragma once

#include "platform/device/desktop/DesktopEdges.h"

namespace velmora {

/// The user's desktop session: its default browser, and its notification service on D-Bus.
class SessionShell final : public DesktopShell {
 public:
  void OpenUrl(const std::string& url) override;
  void Notify(const std::string& title, const std::string& text, bool sound) override;
};

}  // namespace velmora
