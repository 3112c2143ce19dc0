#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Record.h"

namespace velmora {

/// The longest display name, in UTF-16 code units.
constexpr int kMaxDisplayNameLength = 20;

/// What the server keeps about an account, as the JSON text in a user's `metadata`.
struct UserMetadata {
  std::string email;
  /// Chips: the balance, then those won, lost and bought, and the highest pot won.
  int64_t c_chips = 0;
  int64_t c_won = 0;
  int64_t c_lost = 0;
  int64_t c_buy = 0;
  int64_t h_pot_won = 0;
  /// Battles: chips won, and how many were played.
  int64_t bc_won = 0;
  int32_t b_played = 0;
  /// Chips donated to and received from club members.
  int64_t c_c_d = 0;
  int64_t c_c_r = 0;
  /// Hands.
  int32_t h_played = 0;
  int32_t h_won = 0;
  int32_t h_lost = 0;
  int32_t level = 0;
  bool is_vip = false;
  /// The table that the account is still in, if any.
  std::string l_m_id;
  /// The push service's user id of the device last used.
  std::string o_s_id;
  FIELDS(email, c_chips, c_won, c_lost, c_buy, h_pot_won, bc_won, b_played, c_c_d, c_c_r, h_played, h_won, h_lost,
         level, is_vip, l_m_id, o_s_id)
};

/// A user's profile, as the client writes it.
struct UserData {
  std::string userid;
  /// After a fetch, the account's social-network id.
  std::string email;
  std::string display_name;
  std::string username;
  /// The address of a picture, or the name of a built-in avatar.
  std::string avatar_url;
  std::string timezone;
  std::string location;
  std::string language;
  std::optional<UserMetadata> metadata;
  FIELDS(userid, email, display_name, username, avatar_url, timezone, location, language, metadata)
};

/// The body of "update_user_data".
struct UserUpdateData {
  UserData data;
  /// The account is being set up for the first time.
  bool is_created = false;
  FIELDS(data, is_created)
};

}  // namespace velmora
