#pragma once

#include "platform/engine/Clock.h"

namespace velmora {

/// A clock that moves only when told to: game time inside the engine, and all time in tests.
class ManualClock final : public Clock {
 public:
  /// Noon UTC on 1 January 2030.
  static constexpr int64_t kDefaultStartMs = 1'893'499'200'000;

  explicit ManualClock(int64_t startMs = kDefaultStartMs) : startMs_(startMs) {}

  Duration Elapsed() const override { return elapsed_; }
  int64_t NowMs() const override { return startMs_ + elapsed_ / 1ms; }

  /// Fires every timer on the way, each at exactly its own time.
  void Advance(Duration by) {
    const Duration target = elapsed_ + by;
    for (auto due = NextDue(); due && *due <= target; due = NextDue()) {
      elapsed_ = *due;
      FireNext();
    }
    elapsed_ = target;
  }

 private:
  int64_t startMs_;
  Duration elapsed_{};
};

}  // namespace velmora
