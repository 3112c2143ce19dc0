#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Record.h"

namespace velmora {

enum class HighLowBetDecision { LOW = 0, HIGH = 1 };

/// Body of MiniGameHighLowRequest. Its cards are ranks, 1 (Two) to 13 (Ace).
struct HighLowRequest {
  int32_t state = 0;  ///< 0 asks for a first card, 1 is a guess.
  int32_t left_card = 0;
  int64_t bet_amount = 0;
  HighLowBetDecision decision = HighLowBetDecision::LOW;
  FIELDS(state, left_card, bet_amount, decision)
};

/// Body of HighLowResponse.
struct HighLowResponse {
  int64_t c_chips = 0;
  bool can_play = false;
  int32_t left_card = 0;   ///< The card that the next guess is made against.
  int32_t right_card = 0;  ///< The card turned, or -1 when only a first card is dealt.
  bool win = false;
  int64_t amount = 0;
  FIELDS(c_chips, can_play, left_card, right_card, win, amount)
};

enum class SlotErrorCode { WIN = 0, LOOSE = 1, NOT_ENOUGH_COINS = 2 };

/// The reels' symbols are numbered from 1 to this. Three of the last win the jackpot.
constexpr int kSlotSymbolCount = 8;

/// Body of MiniGameSlotRequest.
struct SlotRequestModel {
  int32_t jackpot_id = 0;
  int64_t bet_amount = 0;
  FIELDS(jackpot_id, bet_amount)
};

/// Body of SlotResponse.
struct SlotModel {
  int64_t c_chips = 0;
  SlotErrorCode error_code = SlotErrorCode::WIN;
  std::vector<int32_t> cards;  ///< The three symbols.
  int64_t reward = 0;
  std::string message;
  FIELDS(c_chips, error_code, cards, reward, message)
};

struct JackPotModel {
  int32_t jackpot_id = 0;
  int64_t bet_amount = 0;
  int64_t current_value = 0;
  FIELDS(jackpot_id, bet_amount, current_value)
};

/// Body of SlotJackpotResponse.
struct JackPotsList {
  std::vector<JackPotModel> jackpot_models;
  FIELDS(jackpot_models)
};

/// Content of the notification that announces a jackpot.
struct JackpotWinNotification {
  std::string winner_name;
  int64_t amount_won = 0;
  int64_t bet_amount = 0;
  FIELDS(winner_name, amount_won, bet_amount)
};

}  // namespace velmora
