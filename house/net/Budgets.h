#pragma once

#include "house/net/Backlog.h"
#include "house/net/Turns.h"

namespace velmora::house {

/// What the house's connections share, each within bounds that hold for all of them together.
struct Budgets {
  /// What all the sockets together may leave unsent, before those that hold the most are cut off.
  static constexpr int64_t kMaxUnsentBytes = 64 << 20;
  /// What all the connections together may hold of requests and messages that have not yet come whole, likewise.
  static constexpr int64_t kMaxUnreadBytes = 32 << 20;

  /// Those that a house keeps, unless it is given others, as a test that would see them passed may be.
  struct Figures {
    int64_t maxUnsentBytes = kMaxUnsentBytes;
    int64_t maxUnreadBytes = kMaxUnreadBytes;
    Turns::Reading reading = Turns::SteadyReading;
  };

  explicit Budgets(const Figures& figures)
      : unsent(figures.maxUnsentBytes), unread(figures.maxUnreadBytes), turns(figures.reading) {}

  Backlog unsent;
  Backlog unread;
  Turns turns;
};

}  // namespace velmora::house
