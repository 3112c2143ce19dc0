#include <QGuiApplication>

#include <gmock/gmock.h>

#include "platform/engine/Log.h"
#include "support/Headless.h"

/// Qt's software renderer does not free the textures of its last frame when the program ends.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() { return "leak:libQt6Gui.so\nleak:libQt6Quick.so\n"; }

/// VELMORA_TEST_LOG=1 shows the application's log.
int main(int argc, char** argv) {
  velmora::GoHeadless();
  if (qEnvironmentVariableIsSet("VELMORA_TEST_LOG")) velmora::SetLogSink(velmora::LogToStandardError);

  testing::InitGoogleMock(&argc, argv);
  const QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
