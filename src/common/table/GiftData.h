#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/MatchErrorCodes.h"
#include "platform/engine/Record.h"

namespace velmora {

struct ItemData {
  int32_t id = 0;
  std::string name;
  int64_t price = 0;
  FIELDS(id, name, price)
};

/// One category of gifts.
struct GiftType {
  std::vector<ItemData> giftType;
  FIELDS(giftType)
};

/// The catalogue. A gift is known by its flat index: its place when the categories are laid end to end.
struct Gift {
  std::vector<GiftType> gifts;
  FIELDS(gifts)
};

/// The catalogue's items by flat index.
std::vector<ItemData> FlatItems(const Gift& catalogue);

/// Body of SentGift.
struct GiftSendData {
  std::string receiver_player_id;
  bool send_to_all = false;
  int32_t gift_id = 0;
  FIELDS(receiver_player_id, send_to_all, gift_id)
};

/// Body of GiftReceived.
struct GiftReceivedData {
  std::vector<std::string> receivers_player_id;
  std::string sender_player_id;
  int32_t gift_id = 0;
  FIELDS(receivers_player_id, sender_player_id, gift_id)
};

/// Body of GiftSentCallback.
struct GiftResponseData {
  std::optional<GiftReceivedData> gift_received_data;
  int64_t c_chips = 0;
  MatchErrorCodes error_code = MatchErrorCodes::SUCCESS;
  std::string message;
  FIELDS(gift_received_data, c_chips, error_code, message)
};

/// Body of TippedDealer.
struct DealerTipData {
  std::string player_id;
  std::string sender_name;
  int64_t tip_amount = 0;
  FIELDS(player_id, sender_name, tip_amount)
};

}  // namespace velmora
