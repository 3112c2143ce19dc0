#pragma once

namespace velmora {

/// The four boards. FRIENDS is the chips board, limited to the player and the player's friends.
enum class LeaderboardFilter { FRIENDS = 0, GLOBAL = 1, BATTLE_PLAYER = 2, BATTLE_CLUB = 3 };

constexpr const char* ToString(LeaderboardFilter filter) {
  switch (filter) {
    case LeaderboardFilter::FRIENDS: return "FRIENDS";
    case LeaderboardFilter::GLOBAL: return "GLOBAL";
    case LeaderboardFilter::BATTLE_PLAYER: return "BATTLE_PLAYER";
    case LeaderboardFilter::BATTLE_CLUB: return "BATTLE_CLUB";
  }
  return "";
}

}  // namespace velmora
