#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Subscription.h"

namespace velmora {

/// A typed list of callbacks, called in the order they subscribed. A subscriber's error ends the raise and reaches
/// the raiser. Whoever subscribes during a raise is first called by the next one.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(const Args&...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Subscription Subscribe(Handler handler) {
    std::erase_if(slots_, IsGone);
    auto slot = std::make_shared<Slot>();
    slot->handler = std::move(handler);
    slots_.push_back(slot);
    return Subscription(std::move(slot));
  }

  bool HasSubscribers() const { return !std::all_of(slots_.begin(), slots_.end(), IsGone); }

  void Raise(const Args&... args) const {
    // A copy, because a handler may subscribe, unsubscribe or destroy this event.
    const auto entries = slots_;
    for (const auto& entry : entries) {
      if (const auto slot = entry.lock(); slot && slot->active) slot->handler(args...);
    }
  }

 private:
  struct Slot : Subscription::Slot {
    Handler handler;
  };

  static bool IsGone(const std::weak_ptr<Slot>& entry) {
    const auto slot = entry.lock();
    return !slot || !slot->active;
  }

  std::vector<std::weak_ptr<Slot>> slots_;
};

}  // namespace velmora
