#pragma once

namespace velmora {

/// The `error_code` of match messages and procedure replies.
enum class MatchErrorCodes {
  SUCCESS = 0,
  GAME_TABLE_FULL = 1,
  INSUFFICIENT_COINS = 2,
  SEAT_OCCUPIED = 3,
  USER_NOT_FOUND = 4,
  MATCH_NOT_FOUND = 5,
  DAILY_BONUS_ALREADY_COLLECTED = 6,
  PLAYER_STATE_ERROR = 7,
  GIFT_NOT_FOUND = 8,
  SERVER_ERROR = 9,
  INVALID_DATA = 10,
  REQUEST_EXPIRED = 11,
  REQUEST_NOT_FOUND = 12,
  REQUEST_LIMIT_REACHED = 13,
  DONATION_LIMIT_REACHED = 14,
};

}  // namespace velmora
