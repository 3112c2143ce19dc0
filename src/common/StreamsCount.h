#pragma once

#include <cstdint>

#include "platform/engine/Record.h"

namespace velmora {

/// How many people are playing: the reply of "update_online_users_stream" and "get_matches_online_users_count".
struct StreamsCount {
  /// The account is live on another device.
  bool session_already_connected = false;
  int64_t tp_users = 0;
  int64_t variation_users = 0;
  int64_t poker_users = 0;
  int64_t vip_users = 0;
  int64_t pp_users = 0;
  int64_t tp_battle_users = 0;
  int64_t p_battle_users = 0;
  FIELDS(session_already_connected, tp_users, variation_users, poker_users, vip_users, pp_users, tp_battle_users,
         p_battle_users)
};

}  // namespace velmora
