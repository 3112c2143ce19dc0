#pragma once

#include <cstdint>

#include "platform/engine/widgets/Control.h"

namespace velmora {

/// A choice from a range of exact 64-bit integers. QML sees only the fraction of the way.
class Slider : public Control {
  Q_OBJECT
  Q_PROPERTY(double fraction READ Fraction NOTIFY changed)

 public:
  using Control::Control;

  int64_t Min() const { return min_; }
  int64_t Max() const { return max_; }
  int64_t Value() const { return value_; }
  double Fraction() const;

  /// A maximum below the minimum counts as the minimum. Both setters keep the value inside the range.
  void SetRange(int64_t min, int64_t max);
  void SetValue(int64_t value);

  /// The player's drag, and its end.
  Q_INVOKABLE void Drag(double fraction);
  Q_INVOKABLE void Release() { OnReleased.Raise(); }

  /// Raised for every new value, whoever set it.
  Event<int64_t> OnValueChanged;
  Event<> OnReleased;

 private:
  long double Span() const { return static_cast<long double>(max_) - min_; }

  int64_t min_ = 0;
  int64_t max_ = 0;
  int64_t value_ = 0;
};

}  // namespace velmora
