#pragma once

#include "common/table/TableJoinData.h"
#include "table/TableScene.h"

namespace velmora {

/// Builds the whole table from a snapshot, whatever was on show before, and replays the round that is under way.
void HandleTableJoinData(const TableScene& scene, const TableJoinData& snapshot);

}  // namespace velmora
