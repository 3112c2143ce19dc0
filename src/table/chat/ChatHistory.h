#pragma once

#include <string>

#include "common/table/ChatMessageData.h"
#include "platform/engine/widgets/Rows.h"
#include "table/chat/ChatItemView.h"

namespace velmora {

/// The bubbles of one chat, a table's or a club's, oldest first. ChatHistory.qml draws them.
class ChatHistory : public Rows<ChatItemView> {
 public:
  /// As many as a club's history brings; older bubbles make room for new ones.
  static constexpr int kMostBubbles = 100;

  /// Null if there was nothing to show.
  ChatItemView* AddSent(const std::string& message, ChatType chatType) { return AddUnnamed(message, chatType, true); }
  void AddReceived(const std::string& senderName, const std::string& message, ChatType chatType);
  /// Another player's bubble without a name before it.
  void SetReceivedMessage(const std::string& message, ChatType chatType) { AddUnnamed(message, chatType, false); }

 private:
  ChatItemView* AddUnnamed(const std::string& message, ChatType chatType, bool isSent);
  ChatItemView& Keep(ChatItemView& added);
};

std::string ShortSenderName(const std::string& senderName);
/// "Name :", with a long name cut short.
std::string SenderPrefix(const std::string& senderName);

}  // namespace velmora
