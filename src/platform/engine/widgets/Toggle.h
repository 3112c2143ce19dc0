#pragma once

#include "platform/engine/widgets/Control.h"

namespace velmora {

/// A switch or a tick box.
class Toggle : public Control {
  Q_OBJECT
  Q_PROPERTY(bool isOn READ IsOn NOTIFY changed)

 public:
  using Control::Control;

  bool IsOn() const { return isOn_; }
  void SetOn(bool isOn) { Set(isOn_, isOn); }

  /// The player's tap.
  Q_INVOKABLE void Flip() {
    if (IsInteractable() && Set(isOn_, !isOn_)) OnFlipped.Raise(bool{isOn_});
  }

  /// Raised for the player's changes only.
  Event<bool> OnFlipped;

 private:
  bool isOn_ = false;
};

}  // namespace velmora
