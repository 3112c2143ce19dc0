#pragma once

#include <cstdint>
#include <string>

#include "common/MatchErrorCodes.h"
#include "platform/engine/Record.h"

namespace velmora {

/// A club's entry rule and score: nested in `ClubInfoModel`, and as JSON text in a group's `metadata`.
struct ClubMetadata {
  int32_t min_player_level = 0;
  int64_t min_hands_won = 0;
  /// An index into `ClubModel::countryList`.
  int32_t country = 0;
  /// Chips that the members have won in battles.
  int64_t bc_won = 0;
  FIELDS(min_player_level, min_hands_won, country, bc_won)
};

/// The body of "create_group".
struct ClubInfoModel {
  /// Empty for a new club; otherwise the club to edit.
  std::string id;
  std::string name;
  std::string description;
  std::string lang_tag;
  /// Joining a closed club takes a request.
  bool open = false;
  /// The number of members.
  int32_t edge_count = 0;
  std::string avatar_url;
  int32_t max_count = 0;
  ClubMetadata metadata;
  FIELDS(id, name, description, lang_tag, open, edge_count, avatar_url, max_count, metadata)
};

/// The reply of "create_group".
struct CreateClubResponse {
  ClubInfoModel club;
  bool created = false;
  /// The balance after the call.
  int64_t c_chips = 0;
  MatchErrorCodes error_code = MatchErrorCodes::SUCCESS;
  std::string message;
  FIELDS(club, created, c_chips, error_code, message)
};

}  // namespace velmora
