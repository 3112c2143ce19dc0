#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace velmora {

/// Counts down to a server time, and sounds the last seconds.
class Countdown : public Component {
 public:
  explicit Countdown(Component& owner) : Component(owner) {}

  void StartTimer(int64_t deadline);
  /// Raises nothing; sounds that have begun run to their end.
  void StopTimer() { timer_.Stop(); }

  /// At every fixed step, with the whole seconds that are left.
  Event<int> OnTick;
  Event<> OnElapsed;

 private:
  Task<> CountTo(int64_t deadline);
  Task<> PlaySounds(int from);

  Routine timer_;
  Routine sounds_;
};

}  // namespace velmora
