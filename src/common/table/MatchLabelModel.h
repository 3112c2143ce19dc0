#pragma once

#include <cstdint>
#include <string>

#include "common/table/TableEnums.h"
#include "platform/engine/Record.h"

namespace velmora {

/// The label that the server attaches to every table: what the lobby shows of it.
struct MatchLabelModel {
  std::string s_match_id;  ///< The short id that players see and search for.
  TableType table_type = TableType::NORMAL;
  TableLevel table_level = TableLevel::NONE;
  bool vip = false;
  int64_t buy_in_min = 0;
  int64_t buy_in_max = 0;
  int64_t boot_amount = 0;  ///< The big blind on Poker tables.
  int32_t max_players = 0;
  int32_t total_sitting = 0;
  bool is_pvt = false;
  FIELDS(s_match_id, table_type, table_level, vip, buy_in_min, buy_in_max, boot_amount, max_players, total_sitting,
         is_pvt)
};

/// The label as log lines print it.
std::string ToString(const MatchLabelModel& label);

}  // namespace velmora
