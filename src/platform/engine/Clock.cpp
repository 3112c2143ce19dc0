#include "platform/engine/Clock.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace velmora {

Subscription Clock::After(Duration delay, std::function<void()> action) {
  return Set(delay, Duration::zero(), std::move(action));
}

Subscription Clock::Every(Duration period, std::function<void()> action) {
  return Set(period, period, std::move(action));
}

Subscription Clock::Set(Duration delay, Duration period, std::function<void()> action) {
  auto timer = std::make_shared<Timer>();
  timer->action = std::move(action);
  timer->period = period;
  timers_.emplace(Elapsed() + std::max(delay, Duration::zero()), timer);
  OnTimerSet();
  return Subscription(std::move(timer));
}

std::optional<Duration> Clock::NextDue() {
  while (!timers_.empty()) {
    const auto& [due, entry] = *timers_.begin();
    if (const auto timer = entry.lock(); timer && timer->active) return due;
    timers_.erase(timers_.begin());
  }
  return std::nullopt;
}

void Clock::FireNext() {
  auto node = timers_.extract(timers_.begin());
  const auto timer = node.mapped().lock();
  if (timer->period > Duration::zero()) {
    // Beats that a stall has swallowed are skipped rather than made up for in a burst.
    node.key() += timer->period * (1 + (Elapsed() - node.key()) / timer->period);
    timers_.insert(std::move(node));
  } else {
    timer->active = false;
  }
  Guarded("Clock", timer->action);
}

}  // namespace velmora
