#pragma once

#include "house/rules/BattleHand.h"

namespace velmora::house {

/// The three cards that the house plays from a hand, for a player of its own or for one who has missed the turn. Cards
/// that lie in the slots were meant to be played, so they are. `toBeat` is the value of the best hand on the table.
Cards ChooseBattleCards(const BattleHand& hand, int toBeat, bool playsLast);

}  // namespace velmora::house
