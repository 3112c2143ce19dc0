#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/MatchErrorCodes.h"
#include "platform/engine/Record.h"

namespace velmora {

/// One day of the bonus run.
struct DailyBonusItemModel {
  int32_t day_number = 0;
  int32_t reward = 0;
  bool is_bonus_collected = false;
  FIELDS(day_number, reward, is_bonus_collected)
};

/// The reply of "get_daily_bonus".
struct DailyBonusData {
  std::vector<DailyBonusItemModel> bonus_items_list;
  /// Today's place in the run, from 1.
  int32_t day = 0;
  /// As in "2030-01-01 12:00:00.000": the last four characters are not part of the date.
  std::string date_time;
  MatchErrorCodes error_code = MatchErrorCodes::SUCCESS;
  FIELDS(bonus_items_list, day, date_time, error_code)
};

}  // namespace velmora
