#pragma once

#include <cstdint>
#include <string>

#include "common/table/MatchLabelModel.h"
#include "common/table/TableEnums.h"
#include "platform/engine/Record.h"

namespace velmora {

/// Stakes and limits of a table, carried by every snapshot. A limit of 0 means none.
struct TableInfoModel {
  TableType table_type = TableType::NORMAL;
  TableLevel table_level = TableLevel::NONE;
  bool vip = false;
  std::string s_match_id;
  int64_t buy_in_min = 0;
  int64_t buy_in_max = 0;
  int64_t buy_in_auto = 0;  ///< The buy-in that is proposed.
  int64_t boot_amount = 0;  ///< Also Poker's big blind and the dealer's tip.
  int64_t pot_limit = 0;
  int64_t max_bet_amount = 0;
  int32_t blind_limit = 0;
  int32_t max_players = 0;
  int32_t total_sitting = 0;
  bool is_pvt = false;
  FIELDS(table_type, table_level, vip, s_match_id, buy_in_min, buy_in_max, buy_in_auto, boot_amount, pot_limit,
         max_bet_amount, blind_limit, max_players, total_sitting, is_pvt)
};

/// "NORMAL : BEGINNER".
std::string ToString(const TableInfoModel& info);

/// The part of the table information that makes up its label.
MatchLabelModel LabelOf(const TableInfoModel& info);

/// Only at the two highest levels can a seated player add chips.
inline bool AllowsReBuy(const TableInfoModel& info) { return info.table_level >= TableLevel::CHAMPION; }

/// The rule text of each game.
struct TableDescription {
  std::string regular_teenpatti;
  std::string muflis;
  std::string ak47;
  std::string joker;
  std::string r_joker;
  std::string poker;
  std::string p_patti;
  FIELDS(regular_teenpatti, muflis, ak47, joker, r_joker, poker, p_patti)
};

}  // namespace velmora
