#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Clock.h"

namespace velmora {

/// Takes over the log and Qt's messages while it lives. It keeps the last lines, and every one that no run may have.
class Journal {
 public:
  /// With `echo`, every line also goes to standard error.
  explicit Journal(bool echo);
  ~Journal();

  /// Lines are stamped with its time, so it has to outlive whatever logs.
  const Clock* clock = nullptr;
  std::deque<std::string> lastLines;
  std::vector<std::string> complaints;

 private:
  void Write(std::string_view line, bool isComplaint);

  bool echo_;
};

}  // namespace velmora
