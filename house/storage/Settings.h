#pragma once

#include <optional>
#include <string>

#include "house/storage/Database.h"

namespace velmora::house {

/// Named texts that outlast a restart, such as keys and jackpots.
class Settings {
 public:
  explicit Settings(Database& database) : database_(database) {}

  std::optional<std::string> Get(const std::string& name) const;
  void Set(const std::string& name, const std::string& value);
  /// The secret of that name, made when it is first asked for.
  std::string Secret(const std::string& name);

 private:
  Database& database_;
};

}  // namespace velmora::house
