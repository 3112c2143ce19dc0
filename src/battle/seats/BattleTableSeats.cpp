/*
 * Lets chat and gifts reach the battle without knowing its controllers: outgoing messages and
 * gifts go to the game controller, and questions about seats to the seat controller, which finds a
 * seat by player id or number.
 */
#include "battle/seats/BattleTableSeats.h"

#include "battle/seats/BattleSeatController.h"
#include "battle/session/BattleGameController.h"

namespace velmora::Battle {

void BattleTableSeats::SendTableChatMessage(const ChatMessageData& message) {
  scene_.gameController.SendChatMessage(message);
}

void BattleTableSeats::ShowQuickMessage(const std::string& playerId, const std::string& message, ChatType chatType) {
  if (BattleSeatView* seat = scene_.seatController.GetSeatView(playerId)) seat->ShowQuickMessage(message, chatType);
}

void BattleTableSeats::ShowMyChat(const std::string& message, ChatType chatType) {
  BattleSeatController& seats = scene_.seatController;
  // A sitting player's message appears at their seat; in any other state it goes to the view that
  // GetPlayerSeatView returns.
  if (seats.GetMyPlayerState() == PlayerState::SITTING) {
    ShowQuickMessage(seats.GetMyPlayerId(), message, chatType);
  } else {
    seats.GetPlayerSeatView().ShowQuickMessage(message, chatType);
  }
}

void BattleTableSeats::SendGift(const GiftSendData& data) { scene_.gameController.SendGift(data); }

std::string BattleTableSeats::GetPlayerIdAt(int seatNo) {
  const BattleSeatView* seat = scene_.seatController.GetSeatView(seatNo);
  // An occupied seat whose player is unknown reads as STANDING and gives an empty id too.
  return seat && seat->GetPlayerState() > PlayerState::STANDING ? seat->seatModel.player_id : "";
}

int BattleTableSeats::GetSeatNo(const std::string& playerId) { return scene_.seatController.GetSeatNo(playerId); }

GiftAnchor* BattleTableSeats::GetGiftAnchor(const std::string& playerId) {
  BattleSeatView* seat = scene_.seatController.GetSeatView(playerId);
  // Points into the seat, which keeps ownership.
  return seat ? &seat->giftAnchor : nullptr;
}

}  // namespace velmora::Battle
