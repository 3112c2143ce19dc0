#pragma once

#include <cstdint>
#include <string>

#include "common/table/CardData.h"
#include "common/table/PlayerData.h"
#include "platform/engine/Record.h"

namespace velmora {

/// Body of SideShowRequest.
struct SideShowRequestData {
  std::string sideshow_player_id;
  FIELDS(sideshow_player_id)
};

/// Body of SideShowAsked.
struct SideShowRequestedData {
  std::string player_id;           ///< Who asks.
  std::string sideshow_player_id;  ///< Who is asked.
  int64_t last_bet_amount = 0;
  int64_t pot_amount = 0;
  int64_t sideshow_timeout = 0;  ///< Server time in milliseconds.
  FIELDS(player_id, sideshow_player_id, last_bet_amount, pot_amount, sideshow_timeout)
};

/// Body of SideShowResponse.
struct SideShowResponseData {
  bool is_accepted = false;
  FIELDS(is_accepted)
};

/// Body of SideShowResult. When refused, the "loser" is the one who refused. Only the two players get the hands.
struct SideShowResultData {
  bool is_accepted = false;
  PlayerData winner_player_data;
  PlayerData loser_player_data;
  TeenPattiCardMap cards_data_list;
  FIELDS(is_accepted, winner_player_data, loser_player_data, cards_data_list)
};

}  // namespace velmora
