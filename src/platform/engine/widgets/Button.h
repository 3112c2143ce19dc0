#pragma once

#include "platform/engine/widgets/Control.h"

namespace velmora {

/// A button, or with `selected` a tab. Its tap goes from QML straight to a handler of the view.
class Button : public Control {
  Q_OBJECT
  Q_PROPERTY(bool selected READ IsSelected NOTIFY changed)

 public:
  using Control::Control;

  bool IsSelected() const { return selected_; }
  void SetSelected(bool selected) { Set(selected_, selected); }

 private:
  bool selected_ = false;
};

}  // namespace velmora
