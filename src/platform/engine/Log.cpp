/*
 * Formats log lines and passes them to one sink shared by the whole process.
 */
#include "platform/engine/Log.h"

#include <cstdio>

namespace velmora {
namespace {

LogSink& Sink() {
  // Created on first use, so logging works even during static initialisation.
  static LogSink sink;
  return sink;
}

char LetterOf(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return 'W';
    case LogLevel::Error: return 'E';
    default: return 'I';
  }
}

}  // namespace

void SetLogSink(LogSink sink) { Sink() = std::move(sink); }

bool IsLogEnabled() { return Sink() != nullptr; }

void LogToStandardError(LogLevel level, std::string_view line) {
  std::fputs(fmt::format("{} {}\n", LetterOf(level), line).c_str(), stderr);
}

void detail::WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
  // Calling an empty sink would throw, so LogAt checks IsLogEnabled first.
  Sink()(level, fmt::vformat(format, args));
}

}  // namespace velmora
