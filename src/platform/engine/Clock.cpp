#include "platform/engine/Clock.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace velmora {
namespace {

/// Below this, sweeping costs more than what it would let go of.
constexpr size_t kFewTimers = 64;

template <class Timer>
bool WillFire(const std::weak_ptr<Timer>& entry) {
  const auto timer = entry.lock();
  return timer && timer->active;
}

}  // namespace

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
  timer->clock = self_;
  timers_.emplace(Elapsed() + std::max(delay, Duration::zero()), timer);
  OnTimerSet();
  return Subscription(std::move(timer));
}

void Clock::OnCancelled() {
  ++cancelled_;
  SweepIfDue();
}

void Clock::SweepIfDue() {
  // A cancelled timer would otherwise stay until it fell due, so that one set and cancelled for every request of a
  // connection held memory for as long as the timer was meant to run. Sweeping once the cancelled ones outnumber the
  // live ones by a few keeps what is held within twice what is live, whenever it is looked at. A sweep costs what is
  // held, which is at most twice the timers cancelled since the last one: a constant cost a timer.
  if (2 * cancelled_ <= timers_.size() + kFewTimers) return;
  std::erase_if(timers_, [](const auto& timer) { return !WillFire(timer.second); });
  cancelled_ = 0;
}

std::optional<Duration> Clock::NextDue() {
  while (!timers_.empty()) {
    const auto& [due, entry] = *timers_.begin();
    if (WillFire(entry)) return due;
    timers_.erase(timers_.begin());
    --cancelled_;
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
    SweepIfDue();
  }
  Guarded("Clock", timer->action);
}

}  // namespace velmora
