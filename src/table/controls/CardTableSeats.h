/*
 * Puts the card table behind the two interfaces that chat and gifts use, so that neither has to
 * know its controllers.
 */
#pragma once

#include "table/chat/ChatSeats.h"
#include "table/gifts/GiftSeats.h"

namespace velmora {

struct TableScene;

/// The card table, as chat and gifts see it.
class CardTableSeats final : public ChatSeats, public GiftSeats {
 public:
  // Keeps only a reference, so the scene must outlive this object.
  explicit CardTableSeats(const TableScene& scene) : scene_(scene) {}

  void SendTableChatMessage(const ChatMessageData& message) override;
  void ShowQuickMessage(const std::string& playerId, const std::string& message, ChatType chatType) override;
  void ShowMyChat(const std::string& message, ChatType chatType) override;

  void SendGift(const GiftSendData& data) override;
  // Empty if the seat has no view.
  std::string GetPlayerIdAt(int seatNo) override;
  int GetSeatNo(const std::string& playerId) override;
  // Null if no seat view belongs to the player.
  GiftAnchor* GetGiftAnchor(const std::string& playerId) override;

 private:
  const TableScene& scene_;
};

}  // namespace velmora
