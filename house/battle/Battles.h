#pragma once

#include "house/battle/BattleTable.h"
#include "house/tables/MatchPool.h"

namespace velmora::house {

/// All battles, and the way into them: a join that names a bet in place of a match id.
class Battles {
 public:
  explicit Battles(Services& services);

 private:
  std::optional<std::string> Resolve(const Account& user, const std::string& text);
  BattleMatchModel LookUp(const Account& caller, const BattleJoinModel& request);

  /// The battle that the user is in, whatever its bet, or else one that would take them.
  BattleTable* FindFor(const Account& user, int64_t bet) const;
  BattleTable* FindRunning(const Account& user) const;
  void Admit(const Account& user, int64_t bet) const;

  Services& services_;
  MatchPool<BattleTable> open_{services_};
};

}  // namespace velmora::house
