#pragma once

#include "house/accounts/Account.h"
#include "house/rules/Player.h"

namespace velmora::house {

/// The owner of an account as they arrive at a match, standing.
inline Player PlayerFor(const Account& account) {
  return {account.id, account.name, account.avatarUrl, account.username, account.isVip, account.IsHouse()};
}

}  // namespace velmora::house
