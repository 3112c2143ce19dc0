#pragma once

#include <functional>

#include "platform/engine/Clock.h"
#include "platform/engine/Event.h"
#include "platform/engine/TaskScope.h"

namespace velmora {

/// Suspends a task until a callback is called. The wait holds the subscription, so a task that is destroyed while it
/// waits is never resumed.
class [[nodiscard]] Wait {
 public:
  using Subscribe = std::function<Subscription(std::function<void()> resume)>;

  explicit Wait(Subscribe subscribe) : subscribe_(std::move(subscribe)) {}

  bool await_ready() const noexcept { return false; }

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) {
    subscription_ = subscribe_([waiter] { waiter.promise().root->Resume(waiter); });
  }

  void await_resume() { subscription_.Reset(); }

 private:
  Subscribe subscribe_;
  Subscription subscription_;
};

/// Until the next raise of `event`.
inline Wait Next(Event<>& event) {
  return Wait([&event](std::function<void()> resume) { return event.Subscribe(std::move(resume)); });
}

/// Time on `clock`, which the time scale does not touch. Game code waits with `Seconds` (Engine.h).
inline Wait Delay(Clock& clock, Duration delay) {
  return Wait([&clock, delay](std::function<void()> resume) { return clock.After(delay, std::move(resume)); });
}

}  // namespace velmora
