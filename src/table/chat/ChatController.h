#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/table/ChatMessageData.h"
#include "platform/engine/View.h"
#include "table/chat/ChatHistory.h"

namespace velmora {

class ChatSeats;

/// The chat of one table: sends the player's messages, and puts everybody's into the history and onto the seats.
class ChatController : public Component {
  Q_OBJECT
  WIDGET(ChatHistory, history)
  /// The latest message in one line.
  WIDGET(Label, lastMessageText)

 public:
  ChatController(Component& owner, ChatSeats& seats) : Component(owner), seats_(seats) {}

  void SendChatMessage(const std::string& chatMessage, ChatType chatType);
  void HandleReceivedChatMessage(const ChatMessageData& chatMessage);
  /// A snapshot's messages, which replace those shown so far. They raise no bubbles at the seats.
  void PopulateTableChatHistory(const std::optional<std::vector<ChatMessageData>>& chatMessagesList);

 private:
  void HandleOldChatMessages(const ChatMessageData& chatMessage);
  void AddOthersMessage(const ChatMessageData& chatMessage);
  void ShowLastMessage(const std::string& prefix, const ChatMessageData& chatMessage);

  ChatSeats& seats_;
};

}  // namespace velmora
