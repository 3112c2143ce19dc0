#pragma once

#include "common/table/PlayerData.h"

namespace velmora::house {

constexpr int kNoSeat = -1;

/// Somebody at a table, seated or watching. It holds no cards: nothing here is a secret.
struct Player {
  std::string id;
  std::string name;
  std::string avatarUrl = {};
  std::string username = {};
  bool isVip = false;
  bool isHouse = false;

  int seat = kNoSeat;
  int64_t chips = 0;
  PlayerState state = PlayerState::STANDING;
  bool seen = false;
  int32_t giftId = -1;
  int missedTurns = 0;  ///< In a row.

  bool IsSeated() const { return seat != kNoSeat; }
  bool IsDealtIn() const { return state > PlayerState::SITTING; }

  void GetUp() { *this = {id, name, avatarUrl, username, isVip, isHouse}; }

  PlayerData ToData() const { return {{id, name, avatarUrl, username, isVip, state}, {seat, chips, seen, giftId}}; }
};

}  // namespace velmora::house
