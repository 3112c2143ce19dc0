#pragma once

#include "platform/engine/widgets/Widget.h"

namespace velmora {

/// A number that the look depends on: a card id, a seat's place, how full a ring is. Never an amount of chips, which
/// QML would round; those go into a label as text.
class Number : public Widget {
  Q_OBJECT
  Q_PROPERTY(double value READ Value NOTIFY changed)

 public:
  using Widget::Widget;
  explicit Number(double value, Visibility visibility = kShown) : Widget(visibility), value_(value) {}

  double Value() const { return value_; }
  void SetValue(double value) { Set(value_, value); }

 private:
  double value_ = 0;
};

}  // namespace velmora
