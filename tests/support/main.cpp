#include <QGuiApplication>

#include <gmock/gmock.h>

#include "platform/engine/Log.h"

/// Tests need no display, sound device or desktop session. VELMORA_TEST_LOG=1 shows the application's log.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  qputenv("LC_ALL", "C.UTF-8");
  if (qEnvironmentVariableIsSet("VELMORA_TEST_LOG")) velmora::SetLogSink(velmora::LogToStandardError);

  testing::InitGoogleMock(&argc, argv);
  const QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
