#pragma once

#include <string>
#include <vector>

#include "platform/engine/Record.h"

namespace velmora {

// A card's id is 13 x suit + rank: suits 0 to 3 are clubs, diamonds, hearts and spades, ranks 1 to 13 Two to Ace.

/// A three-card hand.
struct TeenPattiCardData {
  std::vector<int32_t> cards_id_list;
  std::vector<int32_t> joker_cards_list;  ///< For each card: the card it stands for, or -1 when it is no joker.
  std::string best_hand_info;
  FIELDS(cards_id_list, joker_cards_list, best_hand_info)
};

/// Three-card hands by player id.
using TeenPattiCardMap = OrderedMap<std::string, TeenPattiCardData>;

/// The cards turned up as jokers; the body of JokerChanged.
struct JokerCardData {
  std::vector<int32_t> joker_cards_list;
  FIELDS(joker_cards_list)
};

/// Two hole cards; the body of SeeCardsCallback on Poker tables.
struct PokerCardData {
  std::vector<int32_t> cards_id_list;
  std::vector<int32_t> best_hand_cards_list;
  std::string best_hand_info;
  FIELDS(cards_id_list, best_hand_cards_list, best_hand_info)
};

/// Poker hands by player id.
using PokerCardMap = OrderedMap<std::string, PokerCardData>;

/// Body of CommunityCardsDealt: the cards just added. In a snapshot or a result, the whole board.
struct CommunityCardsData {
  std::vector<int32_t> community_cards_list;
  FIELDS(community_cards_list)
};

}  // namespace velmora
