/*
 * Keeps a whole number within a range and converts it to and from a fraction of that range.
 */
#include "platform/engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

namespace velmora {

double Slider::Fraction() const {
  return max_ == min_ ? 0 : static_cast<double>((static_cast<long double>(value_) - min_) / Span());
}

void Slider::SetRange(int64_t min, int64_t max) {
  min_ = min;
  max_ = std::max(min, max);
  SetValue(value_);
  // Needed even if the value stays: at 5, widening 0 to 10 into 0 to 20 moves Fraction() from 0.5
  // to 0.25.
  emit changed();
}

void Slider::SetValue(int64_t value) {
  const int64_t inRange = std::clamp(value, min_, max_);
  if (Set(value_, inRange)) OnValueChanged.Raise(inRange);
}

void Slider::Drag(double fraction) {
  if (!IsInteractable() || std::isnan(fraction)) return;
  if (fraction <= 0) return SetValue(min_);
  if (fraction >= 1) return SetValue(max_);
  SetValue(std::llround(min_ + Span() * fraction));
}

}  // namespace velmora
