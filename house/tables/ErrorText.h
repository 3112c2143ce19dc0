/*
 * Turns an error code into the sentence sent beside it, through one switch that ends in a general
 * answer for the rest.
 */
#pragma once

#include "common/MatchErrorCodes.h"

namespace velmora::house {

/// The `message` that goes with an error code at a table.
constexpr const char* ErrorText(MatchErrorCodes code) {
  switch (code) {
    case MatchErrorCodes::SUCCESS: return "";
    case MatchErrorCodes::GAME_TABLE_FULL: return "The table is full.";
    case MatchErrorCodes::INSUFFICIENT_COINS: return "You don't have enough chips.";
    case MatchErrorCodes::SEAT_OCCUPIED: return "That seat is taken.";
    case MatchErrorCodes::USER_NOT_FOUND: return "That player is not seated here.";
    case MatchErrorCodes::MATCH_NOT_FOUND: return "No such table is running.";
    case MatchErrorCodes::GIFT_NOT_FOUND: return "There is no such gift.";
    case MatchErrorCodes::PLAYER_STATE_ERROR: return "You can't do that now.";
    // Codes without a sentence of their own land here, such as the INVALID_DATA that Seats gives
    // for a buy-in out of range.
    default: return "That is not possible at this table.";
  }
}

}  // namespace velmora::house
