#pragma once

namespace velmora::house {

class House;

/// At the first start, gathers some of the house's players in clubs, open and closed, each with a score and a little
/// chat. The rest stay free to join the clubs that people found.
void FoundHouseClubs(House& house);

}  // namespace velmora::house
