#pragma once

#include <functional>
#include <vector>

#include "house/Refusal.h"
#include "platform/engine/Clock.h"

namespace velmora::house {

/// What house players mean to do in a moment. They pass the same checks as anybody, and things may have changed by
/// then, so a refusal just ends the deed.
class Agenda {
 public:
  explicit Agenda(Clock& clock) : clock_(clock) {}

  void After(Duration delay, std::function<void()> deed) {
    std::erase_if(pending_, std::not_fn(&Subscription::IsActive));
    pending_.push_back(clock_.After(delay, [deed = std::move(deed)] {
      try {
        deed();
      } catch (const Refusal&) {  // NOLINT(bugprone-empty-catch): the deed is simply over, as said above.
      }
    }));
  }

 private:
  Clock& clock_;
  std::vector<Subscription> pending_;
};

}  // namespace velmora::house
