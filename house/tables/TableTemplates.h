#pragma once

#include <string>
#include <vector>

#include "common/table/TableInfoModel.h"

namespace velmora::house {

/// A kind of table that players can open.
struct TableTemplate {
  std::string id;
  TableInfoModel info;
};

/// Every game at every level, and at three stakes for VIP players; within a game, the lowest stake first.
const std::vector<TableTemplate>& TableTemplates();

/// The rule texts that the table-information popup shows.
const TableDescription& RuleTexts();

}  // namespace velmora::house
