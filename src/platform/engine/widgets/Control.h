#pragma once

#include "platform/engine/widgets/Label.h"

namespace velmora {

/// A widget that the player can operate, unless it is switched off.
class Control : public Label {
  Q_OBJECT
  Q_PROPERTY(bool interactable READ IsInteractable NOTIFY changed)

 public:
  using Label::Label;

  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { Set(interactable_, interactable); }

 private:
  bool interactable_ = true;
};

}  // namespace velmora
