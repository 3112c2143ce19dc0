#pragma once

#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace velmora {

/// Collects the log lines that are written while it lives.
class LogCapture {
 public:
  LogCapture() {
    SetLogSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  LogCapture(const LogCapture&) = delete;
  ~LogCapture() { SetLogSink({}); }

  mutable std::vector<std::string> lines;
};

}  // namespace velmora
