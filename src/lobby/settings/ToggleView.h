#pragma once

#include <QObject>

#include "platform/engine/View.h"
#include "platform/engine/widgets/Toggle.h"
#include "startup/audio/ToggleType.h"

namespace velmora {

/// One switch of the settings panel. A change takes effect when the knob has reached the other side.
class ToggleView : public View {
  Q_OBJECT

  /// The side on which the knob rests, or to which it is sliding.
  WIDGET(Toggle, knob)

 public:
  ToggleView(Component& owner, ToggleType toggleType) : View(owner), toggleType_(toggleType) {}

  void SetState(bool toggleCheck);
  /// Does nothing while the knob slides.
  void ToggleAnimation();

 private:
  void Commit() const;

  ToggleType toggleType_;
  Routine slide_;
};

}  // namespace velmora
