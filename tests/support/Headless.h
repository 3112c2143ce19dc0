#pragma once

#include <QtGlobal>

namespace velmora {

/// Frees the program of any need for a display, a sound device or a desktop session. Comes before the application.
inline void GoHeadless() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  qputenv("LC_ALL", "C.UTF-8");
}

}  // namespace velmora
