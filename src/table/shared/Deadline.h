#pragma once

#include <algorithm>
#include <cstdint>

#include "startup/clock/TimeManager.h"

namespace velmora {

/// The stretch from now until a server time.
class Deadline {
 public:
  explicit Deadline(int64_t serverTimeMs) : end_(static_cast<double>(serverTimeMs)), span_(Remaining()) {}

  double SpanMs() const { return span_; }
  /// How much of it has passed, from 0 to 1. One that was over when it began has passed entirely.
  double Passed() const { return span_ > 0 ? std::clamp(1 - Remaining() / span_, 0.0, 1.0) : 1; }

 private:
  double Remaining() const { return end_ - TimeManager::Instance().serverTime; }

  double end_;
  double span_;
};

}  // namespace velmora
