/*
 * Stores uses under the day they fell on, so a new day starts from the full allowance without any
 * reset.
 */
#include "house/economy/Allowances.h"

#include "house/storage/Calendar.h"

namespace velmora::house {

int64_t Allowances::Left(const std::string& userId, Allowance allowance) const {
  return allowance.perDay - database_.Number("SELECT used FROM allowances WHERE user_id = ? AND kind = ? AND day = ?",
                                             userId, allowance.name, DayOf(clock_.NowMs()));
}

bool Allowances::Use(const std::string& userId, Allowance allowance) {
  const int64_t left = Left(userId, allowance);
  if (left <= 0) return false;
  // Writes the new number of uses: with 5 a day and 3 left, 2 were used, and 5 - 3 + 1 stores 3.
  database_.Run("REPLACE INTO allowances VALUES (?, ?, ?, ?)", userId, allowance.name, DayOf(clock_.NowMs()),
                allowance.perDay - left + 1);
  return true;
}

}  // namespace velmora::house
