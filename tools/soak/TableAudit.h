#pragma once

#include "common/table/TableJoinData.h"
#include "tools/soak/Differences.h"

namespace velmora {

class GameScene;

/// Compares a card table at rest with the house's snapshot of that moment.
void AuditTable(GameScene& scene, const TableJoinData& snapshot, Differences& differences);

}  // namespace velmora
