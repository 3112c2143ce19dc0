#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/battle/PlayerData.h"
#include "platform/engine/Record.h"

namespace velmora::Battle {

/// Body of Turn and MyTurn: the turn just played, and whose is next.
struct BattleTurnData {
  int32_t last_s_no = 0;  ///< -1 when a round starts.
  int32_t curr_s_no = 0;  ///< -1 when nobody is on turn.
  int64_t turn_time = 0;  ///< The turn's deadline, in server milliseconds.
  int32_t curr_round_no = 0;
  std::optional<std::vector<int32_t>> last_cards;
  std::string last_hand;
  std::optional<PlayerDataMap> player_data;
  FIELDS(last_s_no, curr_s_no, turn_time, curr_round_no, last_cards, last_hand, player_data)
};

/// Body of BattleCardsUpdated: the server's word on a player's cards.
struct BattleCardsUpdatedData {
  std::string hand_info;              ///< What the played cards make.
  std::vector<int32_t> played_cards;  ///< Three, once this round's turn is played.
  std::vector<int32_t> cards;         ///< The rest of the hand.
  FIELDS(hand_info, played_cards, cards)
};

/// Body of TurnPlayed.
struct BattleSendTurnData {
  std::vector<int32_t> cards;
  FIELDS(cards)
};

/// Body of UpdateTurnCards: how the player has arranged the cards.
struct BattleTurnCardsUpdateData {
  std::vector<int32_t> my_cards;    ///< The hand as it lies, without its gaps.
  std::vector<int32_t> turn_cards;  ///< The three turn slots, -1 for an empty one.
  FIELDS(my_cards, turn_cards)
};

}  // namespace velmora::Battle
