#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/MatchErrorCodes.h"
#include "common/table/PlayerData.h"
#include "common/table/TurnData.h"
#include "platform/engine/Record.h"

namespace velmora {

struct SeatNoModel {
  int32_t seat_no = 0;
  FIELDS(seat_no)
};

/// Body of UpdateBuyInAmount.
struct BuyInModel {
  int64_t buy_in_amount = 0;
  bool auto_buy_in = false;
  FIELDS(buy_in_amount, auto_buy_in)
};

/// Body of SitOnSeat.
struct SitOnSeatModel {
  SeatNoModel seat_no_model;
  BuyInModel buy_in_model;
  FIELDS(seat_no_model, buy_in_model)
};

/// Body of UpdateBuyInAmountCallback. The game's turn information is there while the player is on turn.
struct BuyInUpdatedCallback {
  PlayerData player_data;
  int64_t c_chips = 0;
  std::optional<TeenpattiPlayerTurnInfo> tp_player_turn_info;
  std::optional<PokerPlayerTurnInfo> poker_player_turn_info;
  std::optional<PokerPattiPlayerTurnInfo> pp_player_turn_info;
  MatchErrorCodes error_code = MatchErrorCodes::SUCCESS;
  std::string message;
  FIELDS(player_data, c_chips, tp_player_turn_info, poker_player_turn_info, pp_player_turn_info, error_code, message)
};

}  // namespace velmora
