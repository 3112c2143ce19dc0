#pragma once

#include "platform/engine/View.h"

namespace velmora {

/// The practice advert on screen: a countdown on the real clock, which the player may close at any time.
class AdvertDialog : public View {
  Q_OBJECT
  WIDGET(Panel, panel)
  WIDGET(Number, secondsLeft)
  Q_PROPERTY(int length MEMBER kSeconds CONSTANT)

 public:
  static constexpr int kSeconds = 6;

  using View::View;

  void Play();

  Q_INVOKABLE void OnCloseClick();

  /// With whether the countdown had run out.
  Event<bool> OnClosed;

 private:
  Task<> CountDown();

  Routine countdown_;
};

}  // namespace velmora
