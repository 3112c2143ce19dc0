#pragma once

#include <string>

/// The device's note of who last collected the daily bonus and when, which saves asking at every start of the Menu.
namespace velmora::DailyBonusMarker {

/// The note is this user's, and dated today or later by the device's calendar. An unreadable one counts as none.
bool CoversToday(const std::string& userId);

/// `dateTime` is the server's, whose last four characters are not part of the date.
void Store(const std::string& userId, const std::string& dateTime);

}  // namespace velmora::DailyBonusMarker
