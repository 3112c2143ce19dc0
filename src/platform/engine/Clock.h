#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/engine/Subscription.h"

namespace velmora {

using namespace std::chrono_literals;

using Duration = std::chrono::microseconds;

constexpr Duration FromSeconds(double seconds) {
  return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

constexpr double ToSeconds(Duration duration) { return std::chrono::duration<double>(duration).count(); }

/// The source of all time: `SystemClock` in the programs, `ManualClock` in tests. Timers fire in the order they are
/// due, equal ones in the order they were set; an error that escapes one is logged.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Steady time since the clock was made.
  virtual Duration Elapsed() const = 0;
  /// Milliseconds since 1970, UTC.
  virtual int64_t NowMs() const = 0;

  Subscription After(Duration delay, std::function<void()> action);
  Subscription Every(Duration period, std::function<void()> action);

  /// The timers that the clock holds: those still to fire, and cancelled ones that it has not let go of yet. However
  /// many are set and cancelled, these stay within twice the live ones, and a few.
  size_t Held() const { return timers_.size(); }

 protected:
  std::optional<Duration> NextDue();
  /// Fires the timer that `NextDue` has just named.
  void FireNext();
  virtual void OnTimerSet() {}

 private:
  struct Timer : Subscription::Slot {
    std::function<void()> action;
    Duration period{};
  };

  Subscription Set(Duration delay, Duration period, std::function<void()> action);
  /// Lets go of the timers that will no longer fire.
  void Sweep();

  std::multimap<Duration, std::weak_ptr<Timer>> timers_;
  /// Once the clock holds more, it sweeps.
  size_t sweepAt_ = 0;
};

}  // namespace velmora
