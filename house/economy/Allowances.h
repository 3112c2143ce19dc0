#pragma once

#include <string>

#include "house/storage/Database.h"
#include "platform/engine/Clock.h"

namespace velmora::house {

/// Something that each player may do only so many times a day.
struct Allowance {
  const char* name;
  int64_t perDay;
};

/// Counts what the players have used of their daily allowances.
class Allowances {
 public:
  Allowances(Database& database, Clock& clock) : database_(database), clock_(clock) {}

  int64_t Left(const std::string& userId, Allowance allowance) const;
  /// False if none is left.
  bool Use(const std::string& userId, Allowance allowance);

 private:
  Database& database_;
  Clock& clock_;
};

}  // namespace velmora::house
