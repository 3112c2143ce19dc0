#pragma once

#include <optional>
#include <string>

#include "house/Refusal.h"
#include "house/accounts/Accounts.h"
#include "house/accounts/HouseAccounts.h"
#include "house/chips/Ledger.h"
#include "house/clubs/Clubs.h"
#include "house/economy/Allowances.h"
#include "house/matches/Matches.h"
#include "house/rules/Random.h"
#include "house/server/Connections.h"
#include "house/server/Operations.h"
#include "house/server/Procedures.h"
#include "house/social/Notifications.h"
#include "house/storage/Database.h"
#include "house/storage/Settings.h"
#include "platform/engine/Clock.h"

namespace velmora::house {

/// What every game and feature of the house stands on. None of it touches the network.
struct Services {
  /// Without a folder, the data lives in memory.
  explicit Services(Clock& time, const std::string& dataDir = {}, std::optional<uint64_t> seed = std::nullopt)
      : clock(time), random(seed), database(dataDir) {}

  Clock& clock;
  Random random;
  Database database;
  Settings settings{database};
  Accounts accounts{database, clock};
  Ledger ledger{database};
  HouseAccounts houseAccounts{database, accounts, ledger, random};
  Allowances allowances{database, clock};
  Clubs clubs{database};
  Connections connections;
  Notifications notifications{database, clock, connections};
  Operations httpOperations;
  Operations socketOperations;
  Procedures procedures;
  Matches matches{connections};
};

}  // namespace velmora::house
