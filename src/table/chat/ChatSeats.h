#pragma once

#include <string>

#include "common/table/ChatMessageData.h"

namespace velmora {

/// What chat needs of a table. The card table and the battle table each supply one.
class ChatSeats {
 public:
  virtual ~ChatSeats() = default;

  virtual void SendTableChatMessage(const ChatMessageData& message) = 0;
  /// Shows the bubble at another player's seat; nothing for a player without one.
  virtual void ShowQuickMessage(const std::string& playerId, const std::string& message, ChatType chatType) = 0;
  /// Shows the bubble at whichever view stands for the local player just now, if any.
  virtual void ShowMyChat(const std::string& message, ChatType chatType) = 0;
};

}  // namespace velmora
