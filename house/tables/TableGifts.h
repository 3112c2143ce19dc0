#pragma once

#include "common/table/GiftData.h"
#include "house/chips/Ledger.h"
#include "house/rules/Room.h"

namespace velmora::house {

/// What can be given. The client bundles the same list, since a battle's snapshot does not carry it.
const Gift& GiftCatalogue();

/// Gifts between the seats of one match, and tips for its dealer. Both are paid from the wallet.
class TableGifts {
 public:
  TableGifts(Room& room, Ledger& ledger) : room_(room), ledger_(ledger) {}

  /// Charges the price once for each receiver, and answers the sender whether it succeeds or not.
  void Give(const Player& sender, const GiftSendData& request);
  /// Nothing happens unless the player is seated and can afford it.
  void Tip(const Player& player, int64_t amount);

 private:
  MatchErrorCodes Charge(const Player& sender, int32_t giftId, int64_t receiverCount);

  Room& room_;
  Ledger& ledger_;
};

}  // namespace velmora::house
