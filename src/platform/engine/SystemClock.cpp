#include "platform/engine/SystemClock.h"

#include <algorithm>

namespace velmora {

SystemClock::SystemClock() {
  alarm_.setSingleShot(true);
  alarm_.setTimerType(Qt::PreciseTimer);
  alarm_.callOnTimeout([this] { FireDueTimers(); });
}

Duration SystemClock::Elapsed() const {
  return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start_);
}

int64_t SystemClock::NowMs() const { return std::chrono::system_clock::now().time_since_epoch() / 1ms; }

void SystemClock::OnTimerSet() {
  if (const auto due = NextDue()) {
    // The upper bound keeps the interval within QTimer's 32 bits; an early alarm only sets the next one.
    const Duration sleep = std::clamp<Duration>(*due - Elapsed(), 0ms, 24h);
    alarm_.start(std::chrono::ceil<std::chrono::milliseconds>(sleep));
  }
}

void SystemClock::FireDueTimers() {
  const Duration now = Elapsed();
  for (auto due = NextDue(); due && *due <= now; due = NextDue()) FireNext();
  OnTimerSet();
}

}  // namespace velmora
