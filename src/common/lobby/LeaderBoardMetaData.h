#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Record.h"

namespace velmora {

/// The metadata of a record on the chips board.
struct LeaderBoardMetaData {
  std::string player_display_name;
  std::string player_avatar_url;
  int32_t hands_won = 0;
  std::string club_name;
  FIELDS(player_display_name, player_avatar_url, hands_won, club_name)
};

/// The same for the players' battle board.
struct LeaderBoardBattlePlayerMetaData {
  std::string name;
  std::string avatar_url;
  std::string club_name;
  FIELDS(name, avatar_url, club_name)
};

/// The same for the clubs' battle board.
struct LeaderBoardBattleClubMetaData {
  std::string name;
  /// A club avatar id.
  std::string avatar_url;
  /// The number of members.
  int32_t count = 0;
  FIELDS(name, avatar_url, count)
};

}  // namespace velmora
