#pragma once

#include <vector>

#include "platform/engine/Event.h"

namespace velmora {

/// Subscribes to an event while it lives, and keeps what each raise carried.
template <class Argument>
class Heard {
 public:
  explicit Heard(Event<Argument>& event)
      : subscription_(event.Subscribe([this](const Argument& argument) { raised.push_back(argument); })) {}
  Heard(const Heard&) = delete;

  std::vector<Argument> raised;

 private:
  Subscription subscription_;
};

}  // namespace velmora
