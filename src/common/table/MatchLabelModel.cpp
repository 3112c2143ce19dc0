/*
 * Joins four of the label's fields into one line of text; stakes and player counts are left out.
 */
#include "common/table/MatchLabelModel.h"

namespace velmora {

std::string ToString(const MatchLabelModel& label) {
  return "s_match_id : " + label.s_match_id + ", table_type : " + ToString(label.table_type) +
         ", table_level : " + ToString(label.table_level) + ", is_pvt : " + (label.is_pvt ? "True" : "False");
}

}  // namespace velmora
