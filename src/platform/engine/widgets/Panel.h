#pragma once

#include "platform/engine/widgets/Widget.h"

namespace velmora {

/// A group of things that are shown and hidden together. Unlike other widgets it starts hidden.
class Panel : public Widget {
  Q_OBJECT

 public:
  explicit Panel(Visibility visibility = kHidden) : Widget(visibility) {}

  /// Hides the panel, after its out-motion if it has one.
  virtual void Close() { Hide(); }
};

}  // namespace velmora
