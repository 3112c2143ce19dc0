/*
 * Runs a fault as a coroutine: wait for a moment, draw a length, then break the line or pause the
 * game, perhaps with the line broken as well. All waiting is on the game's clock or for a tap, so
 * a fault moves on only while the game is being driven.
 */
#include "tools/soak/Saboteur.h"

#include "platform/engine/Log.h"
#include "platform/engine/Wait.h"

namespace velmora {

void Saboteur::Plan() {
  // The routine is running from the wait for its moment to the end of the fault, so calls in
  // between do nothing.
  if (IsIdle()) fault_ = tasks_.Run(Strike());
}

Task<> Saboteur::Strike() {
  co_await ChooseMoment();
  // Counted only now, so a fault that still waits for its moment is not yet in the count.
  ++faults_;
  isAtWork_ = true;
  // Unnoticed; mended silently; beyond the silent attempts; and beyond the time for which a seat is kept.
  const Duration longest = random_.Pick(std::array<Duration, 7>{1s, 4s, 4s, 12s, 12s, 35s, 100s});
  const Duration length = Between(0s, longest);
  if (random_.Chance(25)) {
    co_await GoToBackground(length);
  } else {
    co_await BreakLine(length);
  }
  Log("[Soak] : The fault is over");
  isAtWork_ = false;
}

Task<> Saboteur::ChooseMoment() {
  Clock& clock = game_.time.clock;
  // When faults are due in a row, this one falls into the recovery from the last.
  if (random_.Chance(25)) co_return co_await Delay(clock, Between(0s, 1s));
  co_await Delay(clock, Between(0s, 30s));
  // Half of these go on to wait for a tap, however long that takes.
  if (random_.Chance(50)) {
    co_await Next(onTap_);
    co_await Delay(clock, Between(0s, 3 * DirectLine::kLatency));
  }
}

Task<> Saboteur::BreakLine(Duration length) {
  FaultyLine& line = game_.line;
  const int kind = random_.Below(3);
  if (kind == 0) {
    Log("[Soak] : The line is cut");
    line.Cut();
    // In the foreground a cut ends the fault at once, whatever its length. In the background the
    // time still has to pass, because the caller resumes the game as soon as this returns.
    if (!isInBackground_) co_return;
  } else if (kind == 1) {
    Log("[Soak] : The line stalls for {0:.1f} s", ToSeconds(length));
    line.Stall();
  } else {
    Log("[Soak] : The line is down for {0:.1f} s", ToSeconds(length));
    line.GoDown();
  }
  co_await Delay(game_.time.clock, length);
  line.Restore();
}

Task<> Saboteur::GoToBackground(Duration length) {
  Log("[Soak] : In the background for {0:.1f} s", ToSeconds(length));
  isInBackground_ = true;
  Engine::Instance().SetPaused(true);
  if (random_.Chance(50)) {
    co_await BreakLine(length);
  } else {
    co_await Delay(game_.time.clock, length);
  }
  Engine::Instance().SetPaused(false);
  isInBackground_ = false;
}

}  // namespace velmora
