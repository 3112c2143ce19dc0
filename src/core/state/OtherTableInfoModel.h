#pragma once

#include <string>

#include "common/table/TableEnums.h"

namespace velmora {

/// What the second-table widget shows of a joined table.
struct OtherTableInfoModel {
  std::string matchId;
  TableType tableType = TableType::NORMAL;
  /// The short id.
  std::string sMatchId;
  /// The local player's, as last recorded.
  PlayerState playerState = PlayerState::STANDING;
};

}  // namespace velmora
