/*
 * Charges gifts and tips to the sender's wallet and announces them in the room. A gift first
 * settles who receives it, then pays for all of them in a single charge, and only a successful
 * charge marks the receivers and tells the others.
 */
#include "house/tables/TableGifts.h"

#include "common/Opcodes.h"
#include "house/tables/ErrorText.h"

namespace velmora::house {

const Gift& GiftCatalogue() {
  // An id also serves as the index into the flattened list, so ids must run from 0 without gaps,
  // in list order: Rose, the eleventh item, has 10.
  static const Gift catalogue{{
      {{{0, "Chai", 100}, {1, "Coffee", 150}, {2, "Coconut", 200}, {3, "Cocktail", 400}, {4, "Champagne", 1'000}}},
      {{{5, "Tomato", 100}, {6, "Egg", 100}, {7, "Chilli", 200}, {8, "Ice cream", 300}, {9, "Cake", 500}}},
      {{{10, "Rose", 250},
        {11, "Teddy bear", 750},
        {12, "Trophy", 2'000},
        {13, "Diamond", 5'000},
        {14, "Crown", 10'000}}},
  }};
  return catalogue;
}

void TableGifts::Give(const Player& sender, const GiftSendData& request) {
  std::vector<Player*> receivers = room_.Seated();
  if (!request.send_to_all) {
    // An id that matches nobody seated leaves the list empty, which Charge answers with
    // USER_NOT_FOUND.
    std::erase_if(receivers, [&](const Player* player) { return player->id != request.receiver_player_id; });
  }
  const MatchErrorCodes outcome = Charge(sender, request.gift_id, std::ssize(receivers));
  // The wallet is read after Charge, so c_chips already reflects the price.
  GiftResponseData reply{.c_chips = ledger_.Wallet(sender.id), .error_code = outcome, .message = ErrorText(outcome)};
  if (outcome == MatchErrorCodes::SUCCESS) {
    GiftReceivedData delivery{.sender_player_id = sender.id, .gift_id = request.gift_id};
    for (Player* receiver : receivers) {
      receiver->giftId = request.gift_id;
      delivery.receivers_player_id.push_back(receiver->id);
    }
    room_.SendToOthers(sender, {ClientMatchOpcodes::GiftReceived, delivery});
    reply.gift_received_data = std::move(delivery);
  }
  room_.Send(sender, {ClientMatchOpcodes::GiftSentCallback, reply});
}

MatchErrorCodes TableGifts::Charge(const Player& sender, int32_t giftId, int64_t receiverCount) {
  using enum MatchErrorCodes;
  const std::vector<ItemData> items = FlatItems(GiftCatalogue());
  if (!sender.IsSeated()) return PLAYER_STATE_ERROR;
  if (giftId < 0 || giftId >= std::ssize(items)) return GIFT_NOT_FOUND;
  if (receiverCount == 0) return USER_NOT_FOUND;
  // Spending comes last, so a request that fails an earlier check costs nothing. Coffee for three
  // receivers costs 3 * 150 = 450.
  return ledger_.Spend(sender.id, items[giftId].price * receiverCount) ? SUCCESS : INSUFFICIENT_COINS;
}

void TableGifts::Tip(const Player& player, int64_t amount) {
  if (!player.IsSeated() || !ledger_.Spend(player.id, amount)) return;
  room_.SendToAll({ClientMatchOpcodes::TippedDealer, DealerTipData{player.id, player.name, amount}});
}

}  // namespace velmora::house
