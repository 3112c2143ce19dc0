/*
 * Funnels the program's log and Qt's messages into `Write`, which stamps a line, echoes it if
 * asked and keeps its beginning among the latest, while complaints are set aside in full. Qt's
 * handler finds the journal through a global pointer, so one journal may live at a time.
 */
#include "tools/soak/Journal.h"

#include <QString>

#include "platform/engine/Log.h"

namespace velmora {
namespace {

constexpr size_t kLinesKept = 80;
constexpr size_t kLongestKept = 240;

/// Qt's handler is a bare function.
Journal* current = nullptr;

}  // namespace

Journal::Journal(bool echo) : echo_(echo) {
  current = this;
  SetLogSink([this](LogLevel, std::string_view line) { Write(line, line.find("Unhandled error") != line.npos); });
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    current->Write(message.toStdString(), type != QtDebugMsg && type != QtInfoMsg);
  });
}

Journal::~Journal() {
  // Both hooks lead to this object, so they are taken out before it goes.
  qInstallMessageHandler(nullptr);
  SetLogSink({});
}

void Journal::Write(std::string_view line, bool isComplaint) {
  // Zero until a run lends its clock, and again once that run is over.
  const double seconds = clock ? ToSeconds(clock->Elapsed()) : 0;
  if (echo_) fmt::print(stderr, "{:9.3f} {}\n", seconds, line);
  if (isComplaint) complaints.emplace_back(line);
  lastLines.push_back(fmt::format("{:9.3f} {}", seconds, line.substr(0, kLongestKept)));
  if (lastLines.size() > kLinesKept) lastLines.pop_front();
}

}  // namespace velmora
