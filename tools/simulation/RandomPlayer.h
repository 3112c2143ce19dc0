#pragma once

#include <cstdint>
#include <string>

#include "house/rules/Random.h"
#include "tools/driver/Driver.h"

namespace velmora {

enum class Game { TeenPatti, Variation, Poker, PokerPatti, Battle };

/// Somebody who knows nothing but what the screen offers, and taps it at random. From the Menu they find a table of
/// their game, sit down and play; they close whatever pops up, and reconnect when asked.
class RandomPlayer {
 public:
  enum class Temper {
    /// Stays in the seat and plays hand after hand.
    Steady,
    /// Now and then also chats, gives, tips, gambles on the side, stands up, switches table or leaves.
    Restless,
  };

  RandomPlayer(Driver& driver, Game game, Temper temper, uint64_t seed)
      : driver_(driver), game_(game), temper_(temper), random_(seed) {}

  /// Looks at the screen and taps one thing or none. Meant to be called about twice a second. Returns the name of the
  /// control that was used, or an empty text.
  std::string Act();

 private:
  /// How often in a thousand looks this control is used, if it can be.
  int UrgeFor(const std::string& name, const QQuickItem& control) const;
  void Use(const std::string& name, QQuickItem& control);

  Driver& driver_;
  Game game_;
  Temper temper_;
  house::Random random_;
};

}  // namespace velmora
