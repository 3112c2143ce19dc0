#pragma once

#include <algorithm>

namespace velmora {

/// Maps a motion's progress, from 0 to 1, to how far along its way it is.
using EaseCurve = double (*)(double progress);

constexpr double EaseInOut(double progress) { return progress * progress * (3 - 2 * progress); }

/// A motion's last frame runs past 1; the curve holds its end value there.
constexpr double Ease(EaseCurve curve, double progress) { return curve(std::min(progress, 1.0)); }

template <class T>
constexpr T Lerp(const T& from, const T& to, double factor) {
  return from + (to - from) * factor;
}

}  // namespace velmora
