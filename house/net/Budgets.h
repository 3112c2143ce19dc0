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

  Backlog unsent{kMaxUnsentBytes};
  Backlog unread{kMaxUnreadBytes};
  Turns turns;
};

}  // namespace velmora::house
