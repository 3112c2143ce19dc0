#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Record.h"

namespace velmora::Battle {

enum class PlayerState { STANDING = 0, SITTING = 1, PLAYING = 2 };

enum class SeatState { EMPTY = 0, OCCUPIED = 1 };

struct PlayerModel {
  std::string player_id;
  std::string player_display_name;
  std::string player_avatar_url;
  std::string player_username;
  bool is_vip = false;
  PlayerState player_state = PlayerState::STANDING;
  FIELDS(player_id, player_display_name, player_avatar_url, player_username, is_vip, player_state)
};

struct PlayerGameData {
  int32_t seat_no = 0;  ///< -1 for a player who is not seated.
  int64_t amount_in_hand = 0;
  int32_t gift_id = 0;
  FIELDS(seat_no, amount_in_hand, gift_id)
};

struct PlayerData {
  PlayerModel player_model;
  PlayerGameData player_game_data;
  FIELDS(player_model, player_game_data)
};

/// Players by id. Cards are dealt in this order.
using PlayerDataMap = OrderedMap<std::string, PlayerData>;

struct SeatModel {
  int32_t seat_no = 0;
  std::string player_id;
  SeatState seat_state = SeatState::EMPTY;
  FIELDS(seat_no, player_id, seat_state)
};

/// A map whose keys are seat or pot numbers in decimal. They stay text, so that a bad key costs only its own entry.
template <class T>
using NumberedMap = OrderedMap<std::string, T>;

using SeatModelMap = NumberedMap<std::optional<SeatModel>>;

/// Body of PlayerJoined and PlayerLeft: who came or went, and the seats afterwards.
struct PlayerPresenceData {
  std::optional<PlayerDataMap> player_data;
  SeatModelMap seat_models;
  FIELDS(player_data, seat_models)
};

}  // namespace velmora::Battle
