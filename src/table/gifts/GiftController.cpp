/*
 * Offers gifts, sends the chosen one and animates those that arrive. SetGiftReceiver remembers the
 * seat and opens the panel, and SendGiftData later turns that seat into a player id. Nothing flies
 * on sending: the animation starts from the delivery data, which comes with a successful response
 * or directly through HandleGiftMatchData. Seats are reached only through the seats interface.
 */
#include "table/gifts/GiftController.h"

#include "core/navigation/GameSceneConfig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Text.h"
#include "table/gifts/GiftAnchor.h"
#include "table/gifts/GiftPictures.h"
#include "table/gifts/GiftSeats.h"

namespace velmora {
namespace {

constexpr double kFlightSeconds = 1.5;

bool AtCardTable() { return Engine::Instance().Scenes().ActiveSceneName() == GameSceneConfig::GameScene; }

Gift BundledCatalogue() {
  // A missing file and unreadable JSON both end in an empty catalogue.
  return TryFromJson<Gift>(ReadTextFile(":/assets/text/giftsJson.json").value_or("")).value_or(Gift{});
}

}  // namespace

void GiftController::SetGifts(bool loadFromResource, const Gift& gift) {
  giftModel_ = loadFromResource ? BundledCatalogue() : gift;
}

void GiftController::SetGiftReceiver(int seatId) {
  receiverSeatId_ = seatId;
  EnableGiftPanel();
}

void GiftController::EnableGiftPanel() {
  // The bundled catalogue is only a fallback; one that was set earlier stays.
  if (!giftModel_) SetGifts(true);
  giftView.ActivateGiftPanel(*giftModel_);
}

void GiftController::SendGiftData(int giftIndex, bool sendToAllCheck) {
  Log("In Sending gift data, giftIndex = {0}  sendtoall = {1}", giftIndex, sendToAllCheck);
  Log("Using {0}", AtCardTable() ? "seatcontroller" : "battlercontroller");
  SetGiftStatus(giftIndex, sendToAllCheck);
}

void GiftController::SetGiftStatus(int giftId, bool isSendToAll) {
  // The seat is looked up only now, so the gift goes to whoever sits there at the time of sending.
  // A gift to all names no receiver.
  seats_.SendGift({.receiver_player_id = isSendToAll ? "" : seats_.GetPlayerIdAt(receiverSeatId_),
                   .send_to_all = isSendToAll,
                   .gift_id = giftId});
}

void GiftController::HandleGiftSentResponseData(const GiftResponseData& response) {
  if (response.error_code != MatchErrorCodes::SUCCESS) {
    return LogWarning("[{0}] : Gift could not be sent", "SeatController / HandleGiftSentResponseData");
  }
  Log("current coins = {0}", response.c_chips);
  Log("message = {0}", response.message);
  HandleGiftMatchData(response.gift_received_data);
}

void GiftController::HandleGiftMatchData(const std::optional<GiftReceivedData>& delivery) {
  if (!delivery) return LogWarning("gift data is null");

  Log("gift id = {0}", delivery->gift_id);
  Log("sender id = {0}", delivery->sender_player_id);
  if (delivery->receivers_player_id.empty()) return Log("gift receiver player list is null");
  Log("count = {0}", delivery->receivers_player_id.size());
  GiftDataAnimation(*delivery);
}

void GiftController::GiftDataAnimation(const GiftReceivedData& delivery) {
  const std::string picture = GiftPicture(delivery.gift_id);
  // An unknown gift stops here, before any flight starts.
  if (picture.empty()) return LogWarning("[{0}] : Unknown gift {1}", "ReceiveGiftData", delivery.gift_id);

  if (!AtCardTable()) Log("[{0}] Received gift data.", "ReceiveGiftData");
  for (const std::string& receiverId : delivery.receivers_player_id) {
    if (AtCardTable()) Log("{0}", seats_.GetSeatNo(receiverId));
    // Not awaited, so the gifts to several receivers fly at the same time.
    Run(ShareGift(picture, delivery.sender_player_id, receiverId));
  }
}

// The strings are taken by value because the coroutine goes on after the caller's delivery data
// may be gone.
Task<> GiftController::ShareGift(std::string picture, std::string senderId, std::string receiverId) {
  const GiftAnchor* from = seats_.GetGiftAnchor(senderId);
  const GiftAnchor* to = seats_.GetGiftAnchor(receiverId);
  if (!to) co_return;

  // Without an anchor for the sender, or if the sender is also the receiver, there is no path to
  // fly, and the gift lands at once.
  if (from && from != to) {
    flights.Fly({.kind = "gift", .text = picture, .start = from->Name(), .end = to->Name()}, kFlightSeconds);
    // Waits as long as the flight takes, so that the picture appears on arrival.
    co_await Seconds(kFlightSeconds);
  }
  // Asked again: the receiver may have left meanwhile.
  if (GiftAnchor* anchor = seats_.GetGiftAnchor(receiverId)) anchor->Land(picture);
}

}  // namespace velmora
