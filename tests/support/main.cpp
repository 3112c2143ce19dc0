#include <QGuiApplication>

#include <gmock/gmock.h>

#include "platform/engine/Log.h"
#include "support/Headless.h"

/// Qt does not free everything at the end: the textures of the last frame, and now and then a QML binding with all
/// that it refers to. What our own code allocates is still checked.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() { return "leak:libQt6\n"; }

/// VELMORA_TEST_LOG=1 shows the application's log.
int main(int argc, char** argv) {
  velmora::GoHeadless();
  if (qEnvironmentVariableIsSet("VELMORA_TEST_LOG")) velmora::SetLogSink(velmora::LogToStandardError);

  testing::InitGoogleMock(&argc, argv);
  const QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
