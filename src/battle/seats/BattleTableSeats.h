/*
 * Joins the chat and gift interfaces in one object that holds no state of its own beyond a
 * reference to the scene.
 */
#pragma once

#include <string>

#include "battle/BattleScene.h"
#include "table/chat/ChatSeats.h"
#include "table/gifts/GiftSeats.h"

namespace velmora::Battle {

/// The battle's seats as chat and gifts see them.
class BattleTableSeats : public ChatSeats, public GiftSeats {
 public:
  explicit BattleTableSeats(const BattleScene& scene) : scene_(scene) {}

  void SendTableChatMessage(const ChatMessageData& message) override;
  void ShowQuickMessage(const std::string& playerId, const std::string& message, ChatType chatType) override;
  void ShowMyChat(const std::string& message, ChatType chatType) override;

  void SendGift(const GiftSendData& data) override;
  // Empty for a number without a seat, and for a seat whose player is absent or standing.
  std::string GetPlayerIdAt(int seatNo) override;
  int GetSeatNo(const std::string& playerId) override;
  // Null for a player without a seat.
  GiftAnchor* GetGiftAnchor(const std::string& playerId) override;

 private:
  // Must outlive this object.
  const BattleScene& scene_;
};

}  // namespace velmora::Battle
