#pragma once

#include <cstdint>
#include <string>

#include "common/table/TableEnums.h"
#include "house/rules/Card.h"

namespace velmora::house {

/// One player's part in one hand. It outlasts their stay: what they paid remains in the pot.
struct Contender {
  std::string id;
  int seat = 0;
  int64_t chips = 0;  ///< Not yet bet.
  int64_t paid = 0;
  int64_t won = 0;
  int64_t returned = 0;  ///< Paid, and given back because no live player could win it.
  PlayerState state = PlayerState::PLAYING;
  Cards cards = {};
  bool seen = false;
  bool mustAct = false;  ///< The betting cannot end before this player has had another turn.

  int blindBets = 0;      ///< Three-card games: turns played blind.
  int64_t streetBet = 0;  ///< Poker: paid since the last community card.
  bool hasActed = false;  ///< Poker: since the last community card.

  bool IsLive() const { return state != PlayerState::PACKED; }
  bool CanAct() const { return state == PlayerState::PLAYING; }
};

}  // namespace velmora::house
