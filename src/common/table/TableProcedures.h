#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/MatchErrorCodes.h"
#include "common/table/TableEnums.h"
#include "platform/engine/Record.h"

namespace velmora {

/// Body and reply of "create_game_table": a template's id goes out, the new table's comes back.
struct MatchId {
  std::string match_id;
  FIELDS(match_id)
};

/// Body of "get_game_tables".
struct SearchGameTables {
  TableType table_type = TableType::NORMAL;
  bool vip = false;
  bool filter_on = false;  ///< Look for the one table whose short id is `table_id`.
  std::string table_id;
  FIELDS(table_type, vip, filter_on, table_id)
};

/// One row of the table list.
struct MatchModel {
  std::string match_id;
  bool authoritative = false;
  int32_t size = 0;
  std::string label;  ///< A `MatchLabelModel` as JSON text.
  FIELDS(match_id, authoritative, size, label)
};

/// Reply of "get_game_tables".
struct SearchMatchDataRPCReturn {
  std::vector<MatchModel> live_matches;   ///< Running tables, to join.
  std::vector<MatchModel> dummy_matches;  ///< Templates, to create a table from.
  MatchErrorCodes error_code = MatchErrorCodes::SUCCESS;
  std::string message;
  FIELDS(live_matches, dummy_matches, error_code, message)
};

/// Body of "get_switch_tables".
struct SwitchTableCall {
  TableType table_type = TableType::NORMAL;
  bool vip = false;
  std::string old_match_id;
  FIELDS(table_type, vip, old_match_id)
};

/// Reply of "get_switch_tables": the tables to try, in order. A missing list is an error, an empty one is not.
struct SwitchTableReturn {
  std::optional<std::vector<std::string>> match_ids;
  FIELDS(match_ids)
};

/// Body of "get_last_match_amount".
struct LastMatchRequest {
  std::string matchid;
  std::string userid;
  FIELDS(matchid, userid)
};

/// Reply of "get_last_match_amount": chips won at that table, negative when lost.
struct LastMatchData {
  int64_t amount = 0;
  FIELDS(amount)
};

}  // namespace velmora
