#pragma once

#include <string>
#include <vector>

#include "tools/fuzz/Script.h"

/// What a seeded house really sends to a player, cut into scripts for the scene targets. Each begins with a snapshot,
/// at the test clock's default time. The player is "me" and the match "m1".
namespace velmora::fuzz {

std::vector<std::string> RecordTables();
std::vector<std::string> RecordBattles();

/// With the server times in it made later by so much.
Step ShiftTimes(const Step& step, int64_t ms);

}  // namespace velmora::fuzz
