#pragma once

#include <string>

#include "common/table/GiftData.h"

namespace velmora {

class GiftAnchor;

/// What gifts need of a table. The card table and the battle table each supply one.
class GiftSeats {
 public:
  virtual ~GiftSeats() = default;

  virtual void SendGift(const GiftSendData& data) = 0;
  /// Who sits there; empty for an empty or unknown seat.
  virtual std::string GetPlayerIdAt(int seatNo) = 0;
  /// -1 for a player without a seat.
  virtual int GetSeatNo(const std::string& playerId) = 0;
  /// The anchor of whichever view stands for the player just now; null for a player without a seat.
  virtual GiftAnchor* GetGiftAnchor(const std::string& playerId) = 0;
};

}  // namespace velmora
