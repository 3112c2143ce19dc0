#pragma once

#include <memory>
#include <utility>

namespace velmora {

/// Keeps a callback registered with an event or a clock. Dropping the handle withdraws the callback, also in the
/// middle of a raise, and it does not matter which of the two dies first.
class [[nodiscard]] Subscription {
 public:
  struct Slot {
    Slot() = default;
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    virtual ~Slot() = default;

    /// Told once, when the handle of a slot that was still active is reset.
    virtual void OnReset() {}

    bool active = true;
  };

  Subscription() = default;
  explicit Subscription(std::shared_ptr<Slot> slot) : slot_(std::move(slot)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      slot_ = std::move(other.slot_);
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (const auto slot = std::exchange(slot_, nullptr); slot && slot->active) {
      slot->active = false;
      slot->OnReset();
    }
  }

  /// False once reset, and for a one-shot timer once it has fired.
  bool IsActive() const { return slot_ && slot_->active; }

 private:
  std::shared_ptr<Slot> slot_;
};

}  // namespace velmora
