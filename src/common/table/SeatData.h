#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "common/MatchErrorCodes.h"
#include "common/table/PlayerData.h"
#include "platform/engine/Record.h"

namespace velmora {

struct SeatModel {
  int32_t seat_no = 0;
  std::string player_id;
  SeatState seat_state = SeatState::EMPTY;
  FIELDS(seat_no, player_id, seat_state)
};

/// Seats by number.
using SeatModelMap = std::map<int, SeatModel>;

/// Body of SeatUpdate, and of PlayerLeft, where the players are those who left.
struct SeatUpdateData {
  SeatModelMap seat_model_list;
  PlayerDataMap player_data_list;
  FIELDS(seat_model_list, player_data_list)
};

/// Body of SitOnSeatCallback and StandUpCallback.
struct MySeatStateCallbackData {
  SeatUpdateData seat_update_data;
  int64_t c_chips = 0;      ///< The wallet after the change.
  int32_t seat_offset = 0;  ///< Seat i is drawn at anchor (i + seat_offset) mod the number of seats.
  MatchErrorCodes error_code = MatchErrorCodes::SUCCESS;
  std::string message;
  FIELDS(seat_update_data, c_chips, seat_offset, error_code, message)
};

/// Body of LeaveCurrentMatch, repeated by the server in LeftCurrentMatch.
struct LeftMatchData {
  std::string match_id;
  bool openLobby = false;
  FIELDS(match_id, openLobby)
};

}  // namespace velmora
