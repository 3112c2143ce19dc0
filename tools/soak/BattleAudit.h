#pragma once

#include "common/battle/TableJoinData.h"
#include "tools/soak/Differences.h"

namespace velmora {

class TpBattleScene;

/// Compares a battle table at rest with the house's snapshot of that moment.
void AuditBattle(TpBattleScene& scene, const Battle::TableJoinData& snapshot, Differences& differences);

}  // namespace velmora
