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
  Clock() = default;
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;
  virtual ~Clock() = default;

  /// Steady time since the clock was made.
  virtual Duration Elapsed() const = 0;
  /// Milliseconds since 1970, UTC.
  virtual int64_t NowMs() const = 0;

  Subscription After(Duration delay, std::function<void()> action);
  Subscription Every(Duration period, std::function<void()> action);

  /// The timers that the clock holds: those still to fire, and cancelled ones that it has not let go of yet. However
  /// many are set, cancelled and fired, these stay within twice the ones still to fire, and a few.
  size_t Held() const { return timers_.size(); }

 protected:
  std::optional<Duration> NextDue();
  /// Fires the timer that `NextDue` has just named.
  void FireNext();
  virtual void OnTimerSet() {}

 private:
  struct Timer : Subscription::Slot {
    void OnReset() override {
      if (const auto owner = clock.lock()) (*owner)->OnCancelled();
    }

    std::function<void()> action;
    Duration period{};
    std::weak_ptr<Clock*> clock;
  };

  Subscription Set(Duration delay, Duration period, std::function<void()> action);
  void OnCancelled();
  /// Lets go of the timers that will no longer fire, once they are more than the ones that will, and a few.
  void SweepIfDue();

  std::multimap<Duration, std::weak_ptr<Timer>> timers_;
  /// The held timers that were cancelled.
  size_t cancelled_ = 0;
  /// What a timer reaches its clock through: a timer may outlive its clock, and the other way round.
  std::shared_ptr<Clock*> self_ = std::make_shared<Clock*>(this);
};

}  // namespace velmora
