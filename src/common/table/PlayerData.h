#pragma once

#include <cstdint>
#include <string>

#include "common/table/TableEnums.h"
#include "platform/engine/Record.h"

namespace velmora {

/// Who a player is, and their state at the table.
struct PlayerModel {
  std::string player_id;
  std::string player_display_name;
  std::string player_avatar_url;
  std::string player_username;
  bool is_vip = false;
  PlayerState player_state = PlayerState::STANDING;
  FIELDS(player_id, player_display_name, player_avatar_url, player_username, is_vip, player_state)
};

/// A player's place and chips at the table.
struct PlayerGameData {
  int32_t seat_no = 0;  ///< -1 for a player who is not seated.
  int64_t amount_in_hand = 0;
  bool is_cards_seen = false;
  int32_t gift_id = 0;
  FIELDS(seat_no, amount_in_hand, is_cards_seen, gift_id)
};

/// The record that most messages carry; alone, the body of PlayerCardsSeen and UpdatedBuyInAmount.
struct PlayerData {
  PlayerModel player_model;
  PlayerGameData player_game_data;
  FIELDS(player_model, player_game_data)
};

/// Players by id. Cards are dealt in this order.
using PlayerDataMap = OrderedMap<std::string, PlayerData>;

/// Body of PlayerJoined.
struct PlayerPresenceData {
  PlayerDataMap player_data_list;
  FIELDS(player_data_list)
};

}  // namespace velmora
