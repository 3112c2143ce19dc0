#pragma once

#include <cstdint>
#include <string_view>

#include "house/rules/Random.h"
#include "platform/engine/TaskScope.h"
#include "tools/simulation/SimulatedGame.h"

namespace velmora {

/// Does to the game what a phone does: one fault at a time, of a random kind and length, at a random moment.
class Saboteur {
 public:
  Saboteur(SimulatedGame& game, uint64_t seed) : game_(game), random_(seed) {}

  /// Starts a fault soon, unless one is planned or under way.
  void Plan();
  /// Some faults wait for this, so that they hit a request or its answer.
  void NoteTap() { onTap_.Raise(); }

  bool IsIdle() const { return !fault_.IsRunning(); }
  bool IsAtWork() const { return isAtWork_; }
  bool IsInBackground() const { return isInBackground_; }
  int Faults() const { return faults_; }

 private:
  Task<> Strike();
  Task<> ChooseMoment();
  Task<> BreakLine(Duration length);
  Task<> GoToBackground(Duration length);
  Duration Between(Duration low, Duration high) { return Duration(random_.Between(low.count(), high.count())); }

  SimulatedGame& game_;
  house::Random random_;
  Event<> onTap_;
  int faults_ = 0;
  bool isAtWork_ = false;
  bool isInBackground_ = false;
  Routine fault_;
  TaskScope tasks_;
};

}  // namespace velmora
