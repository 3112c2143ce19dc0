#pragma once

#include <optional>
#include <string>
#include <vector>

#include "house/accounts/Account.h"
#include "house/storage/Database.h"
#include "platform/engine/Clock.h"

namespace velmora::house {

/// Who the players are. Their chips and statistics change only through the `Ledger`.
class Accounts {
 public:
  Accounts(Database& database, Clock& clock) : database_(database), clock_(clock) {}

  /// A nameless account with the starting chips of its origin. `key` is the device's or the platform's id for its
  /// owner.
  Account Create(Origin origin, const std::string& key);

  /// Refuses an unknown id.
  Account Get(const std::string& id) const;
  std::optional<Account> Find(const std::string& id) const;
  std::optional<Account> FindByUsername(const std::string& username) const;
  std::optional<Account> FindByLogin(Origin origin, const std::string& key) const;
  /// The oldest first.
  std::vector<Account> AllOf(Origin origin) const;

  void SetProfile(const std::string& id, const std::string& name, const std::string& avatarUrl,
                  const std::string& pushId = {});
  void SetVip(const std::string& id, bool isVip);
  void SetBanned(const std::string& id, bool isBanned);

 private:
  std::vector<Account> Select(std::string_view condition, const std::string& value) const;
  std::optional<Account> SelectOne(std::string_view condition, const std::string& value) const;

  Database& database_;
  Clock& clock_;
};

}  // namespace velmora::house
