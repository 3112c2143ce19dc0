#pragma once

#include <cstdint>
#include <string>

#include "common/table/TableEnums.h"
#include "platform/engine/Record.h"

namespace velmora {

/// Asks for a battle at a bet: sent in place of a match id, and as the body of "get_active_battle".
struct BattleJoinModel {
  TableType table_type = TableType::NORMAL;
  int64_t bet_amount = 0;
  FIELDS(table_type, bet_amount)
};

/// The label of a battle table, also carried by its snapshots.
struct BattleMatchLabelModel {
  std::string s_match_id;  ///< The short id that players see.
  TableType table_type = TableType::NORMAL;
  int64_t bet_amount = 0;
  int32_t max_players = 0;
  int32_t total_sitting = 0;
  FIELDS(s_match_id, table_type, bet_amount, max_players, total_sitting)
};

/// Reply of "get_active_battle".
struct BattleMatchModel {
  std::string match_id;
  bool authoritative = false;
  int32_t size = 0;
  std::string label;  ///< A `BattleMatchLabelModel` as JSON text.
  FIELDS(match_id, authoritative, size, label)

  BattleMatchLabelModel labelModel = {};

  void SetMatchLabel() {
    if (!label.empty()) labelModel = FromJson<BattleMatchLabelModel>(label);
  }
};

}  // namespace velmora
