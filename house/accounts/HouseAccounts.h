#pragma once

#include <functional>
#include <optional>

#include "house/accounts/Accounts.h"
#include "house/chips/Ledger.h"
#include "house/rules/Random.h"

namespace velmora::house {

/// The accounts of the house's own players. They are made at the first start, each with a past, so that the boards are
/// not empty.
class HouseAccounts {
 public:
  HouseAccounts(Database& database, Accounts& accounts, Ledger& ledger, Random& random);

  /// Always in the same order.
  std::vector<Account> All() const { return accounts_.AllOf(Origin::House); }

  /// A random player among those who `suit`, preferably one who is at no match, with at least `chips` in the wallet:
  /// one who is too poor is topped up. Nothing if nobody suits.
  std::optional<Account> Pick(int64_t chips, const std::function<bool(const Account&)>& suits);

 private:
  Accounts& accounts_;
  Ledger& ledger_;
  Random& random_;
};

}  // namespace velmora::house
