/*
 * Reads the label as both models, each falling back to its defaults when parsing fails, and
 * decides by which one alone has a positive amount.
 */
#include "common/MatchKind.h"

#include "common/battle/BattleJoinModel.h"
#include "common/table/MatchLabelModel.h"

namespace velmora {

MatchKind MatchKindOf(std::string_view label) {
  const bool hasBet = TryFromJson<BattleMatchLabelModel>(label).value_or(BattleMatchLabelModel()).bet_amount > 0;
  const bool hasBoot = TryFromJson<MatchLabelModel>(label).value_or(MatchLabelModel()).boot_amount > 0;
  if (hasBet == hasBoot) return MatchKind::Unclear;
  return hasBet ? MatchKind::Battle : MatchKind::CardTable;
}

}  // namespace velmora
