/*
 * Derives from a table's information its short text and the label that describes it in a table
 * list.
 */
#include "common/table/TableInfoModel.h"

namespace velmora {

std::string ToString(const TableInfoModel& info) {
  return ToString(info.table_type) + " : " + ToString(info.table_level);
}

MatchLabelModel LabelOf(const TableInfoModel& info) {
  // Designated initializers must keep the declaration order of MatchLabelModel. The proposed
  // buy-in and the pot, bet and blind limits are not part of the label.
  return {.s_match_id = info.s_match_id,
          .table_type = info.table_type,
          .table_level = info.table_level,
          .vip = info.vip,
          .buy_in_min = info.buy_in_min,
          .buy_in_max = info.buy_in_max,
          .boot_amount = info.boot_amount,
          .max_players = info.max_players,
          .total_sitting = info.total_sitting,
          .is_pvt = info.is_pvt};
}

}  // namespace velmora
