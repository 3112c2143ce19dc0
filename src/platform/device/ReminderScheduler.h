#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace velmora {

/// A notification that the device shows by itself. It uses those of the options that it can.
struct Reminder {
  int id = 0;
  std::chrono::milliseconds delay{};
  std::string title;
  std::string text;
  uint32_t colorRgba = 0xFF4444FF;
  bool sound = true;
  bool vibrate = true;
  bool lights = true;
  std::string channel = "default";
};

/// Local notifications. Several may wait under one id, and cancelling it removes them all.
class ReminderScheduler {
 public:
  virtual ~ReminderScheduler() = default;

  virtual void Schedule(const Reminder& reminder) = 0;
  virtual void Cancel(int id) = 0;
};

}  // namespace velmora
