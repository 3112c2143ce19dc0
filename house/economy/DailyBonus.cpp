/*
 * Keeps one row per player, with the last day collected and the step reached, and answers each
 * call with the whole run for display, whether or not anything was paid.
 */
#include "house/economy/DailyBonus.h"

#include "common/RPCConfig.h"
#include "house/Prices.h"
#include "house/storage/Calendar.h"

namespace velmora::house {

DailyBonus::DailyBonus(Services& services) : services_(services) {
  services.procedures.Add(RPCConfig::GetDailyBonus, this, &DailyBonus::Collect);
}

DailyBonusData DailyBonus::Collect(const Account& caller) {
  constexpr int32_t kRunLength = kDailyBonuses.size();
  Database& database = services_.database;
  const int64_t now = services_.clock.NowMs();
  const int64_t today = DayOf(now);
  auto run = database.First("SELECT last_day, step FROM bonus_runs WHERE user_id = ?", caller.id);
  const int64_t lastDay = run ? run->Number() : 0;

  DailyBonusData reply{.day = run ? run->Int() : 0, .date_time = LocalTime(now)};
  // Also refuses when the stored day lies ahead of today, as after the clock was set back.
  if (lastDay >= today) {
    reply.error_code = MatchErrorCodes::DAILY_BONUS_ALREADY_COLLECTED;
  } else {
    // In a run of 7, step 6 leads to 7 and step 7 back to 1. A gap of a day or more, or no row at
    // all, gives 1.
    reply.day = lastDay == today - 1 ? reply.day % kRunLength + 1 : 1;
    database.Atomically([&] {
      database.Run("REPLACE INTO bonus_runs VALUES (?, ?, ?)", caller.id, today, reply.day);
      services_.ledger.Credit(caller.id, kDailyBonuses[reply.day - 1]);
    });
  }
  for (int32_t day = 1; day <= kRunLength; ++day) {
    reply.bonus_items_list.push_back({day, kDailyBonuses[day - 1], day <= reply.day});
  }
  return reply;
}

}  // namespace velmora::house
