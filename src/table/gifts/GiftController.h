#pragma once

#include <optional>
#include <string>

#include "common/table/GiftData.h"
#include "platform/engine/View.h"
#include "table/gifts/GiftsParentView.h"
#include "ui/motion/Flights.h"

namespace velmora {

class GiftSeats;

/// The gifts of one table, from a seat's gift button to the landing. GiftLayer.qml draws the flights and the shop.
class GiftController : public Component {
  Q_OBJECT
  SUBVIEW(GiftsParentView, giftView, *this)
  WIDGET(Flights, flights)

 public:
  GiftController(Component& owner, GiftSeats& seats) : Component(owner), seats_(seats) {}

  /// Replaces the catalogue with `gift` or with the bundled one. A table that sets none offers the bundled one.
  void SetGifts(bool loadFromResource, const Gift& gift = {});
  /// A seat's gift button: remembers the seat and opens the shop.
  void SetGiftReceiver(int seatId);
  void EnableGiftPanel();
  /// Closes the shop, if it is open.
  void CloseShop() { giftView.OnCloseClick(); }
  void SendGiftData(int giftIndex, bool sendToAllCheck);

  void HandleGiftSentResponseData(const GiftResponseData& response);
  void HandleGiftMatchData(const std::optional<GiftReceivedData>& delivery);

 private:
  /// Sends the gift to everybody, or to whoever sits in the remembered seat now.
  void SetGiftStatus(int giftId, bool isSendToAll);
  void GiftDataAnimation(const GiftReceivedData& delivery);
  Task<> ShareGift(std::string picture, std::string senderId, std::string receiverId);

  GiftSeats& seats_;
  std::optional<Gift> giftModel_;
  int receiverSeatId_ = -1;
};

}  // namespace velmora
