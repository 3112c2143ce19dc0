/*
 * Carries out what chat and gifts ask of the card table by passing it on to the scene's
 * controllers. It keeps no state of its own: seats are looked up on every call, and a missing one
 * ends in no message, an empty id or a null anchor.
 */
#include "table/controls/CardTableSeats.h"

#include "table/TableScene.h"
#include "table/hud/TableController.h"
#include "table/seats/PlayerSeatView.h"
#include "table/seats/SeatController.h"
#include "table/seats/SeatView.h"
#include "table/session/GameController.h"

namespace velmora {

void CardTableSeats::SendTableChatMessage(const ChatMessageData& message) {
  scene_.tableController.SendTableChatMessage(message);
}

void CardTableSeats::ShowQuickMessage(const std::string& playerId, const std::string& message, ChatType chatType) {
  if (SeatView* seat = scene_.seatController.GetSeatView(playerId)) seat->ShowQuickMessage(message, chatType);
}

// The local player's own view shows the message while they are in the hand, all-in included. When
// sitting or packed they are found by id like anybody else, and a standing player gets no message.
void CardTableSeats::ShowMyChat(const std::string& message, ChatType chatType) {
  SeatController& seats = scene_.seatController;
  switch (seats.GetMyPlayerState()) {
    case PlayerState::SITTING:
    case PlayerState::PACKED: return ShowQuickMessage(seats.GetMyPlayerId(), message, chatType);
    case PlayerState::PLAYING:
    case PlayerState::ALL_IN: return seats.GetPlayerSeatView().ShowQuickMessage(message, chatType);
    case PlayerState::STANDING: return;
  }
}

void CardTableSeats::SendGift(const GiftSendData& data) { scene_.gameController.SendGift(data); }

std::string CardTableSeats::GetPlayerIdAt(int seatNo) {
  const SeatView* seat = scene_.seatController.GetSeatView(seatNo);
  return seat ? seat->GetPlayerId() : "";
}

int CardTableSeats::GetSeatNo(const std::string& playerId) { return scene_.seatController.GetSeatNo(playerId); }

// The anchor is part of the seat view, so ask again after a wait instead of keeping the pointer.
GiftAnchor* CardTableSeats::GetGiftAnchor(const std::string& playerId) {
  SeatView* seat = scene_.seatController.GetSeatView(playerId);
  return seat ? &seat->giftAnchor : nullptr;
}

}  // namespace velmora
