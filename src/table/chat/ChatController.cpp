/*
 * Passes chat between the table's seats, the history and the one-line display of the latest
 * message. A message the player sends enters the history at once; when it comes back it is known
 * by its sender id, and then only updates the latest line and the player's bubble, so it is not
 * listed twice. Stored messages take a separate path, which rebuilds the history from the start.
 */
#include "table/chat/ChatController.h"

#include <algorithm>

#include "core/state/CustomGameManager.h"
#include "platform/engine/Log.h"
#include "startup/localization/Translated.h"
#include "table/chat/ChatSeats.h"
#include "table/chat/Emoji.h"

namespace velmora {
namespace {

bool IsMine(const ChatMessageData& message) { return message.sId == CustomGameManager::Instance().UserId(); }

bool IsForMe(const ChatMessageData& message) {
  return message.toAll || message.rId == CustomGameManager::Instance().UserId();
}

/// Quick messages travel in English, and everybody reads them in their own language.
std::string TextOf(const ChatMessageData& message) { return Translated(message.msg); }

}  // namespace

void ChatController::SendChatMessage(const std::string& chatMessage, ChatType chatType) {
  const UserData& me = CustomGameManager::Instance().User();
  // `toAll` also matters on the way back: no receiver is named, so this flag is what gets the
  // player's own message past `IsForMe`.
  seats_.SendTableChatMessage(
      {.sName = me.display_name, .sId = me.userid, .toAll = true, .msg = chatMessage, .type = chatType});
  // The untranslated text goes out above, while the player's own list gets the translated one.
  history.AddSent(Translated(chatMessage), chatType);
}

void ChatController::HandleReceivedChatMessage(const ChatMessageData& chatMessage) {
  constexpr auto kTag = "ChatController/HandleReceivedChatMessage";
  Log("[{0}] : Received message : {1}", kTag, chatMessage.msg);
  if (!IsForMe(chatMessage)) return LogWarning("[{0}] : Received message is not intended for me.", kTag);

  if (IsMine(chatMessage)) {
    // The history has had it since it was sent.
    ShowLastMessage("", chatMessage);
    seats_.ShowMyChat(TextOf(chatMessage), chatMessage.type);
  } else {
    AddOthersMessage(chatMessage);
    seats_.ShowQuickMessage(chatMessage.sId, TextOf(chatMessage), chatMessage.type);
  }
}

void ChatController::PopulateTableChatHistory(const std::optional<std::vector<ChatMessageData>>& chatMessagesList) {
  constexpr auto kTag = "ChatController/PopulateTableChatHistory";
  // A missing list leaves the shown messages in place, whereas a list that is present but empty
  // goes on to clear them.
  if (!chatMessagesList) return LogWarning("[{0}] : Chat history is empty", kTag);

  Log("[{0}] : Adding chat history messages", kTag);
  history.Clear();
  for (const ChatMessageData& message : *chatMessagesList) HandleOldChatMessages(message);
}

void ChatController::HandleOldChatMessages(const ChatMessageData& chatMessage) {
  if (!IsForMe(chatMessage)) return;
  // Unlike a live message coming back, an old one of the player's own is added below, because the
  // history has just been cleared.
  if (!IsMine(chatMessage)) return AddOthersMessage(chatMessage);

  ShowLastMessage("", chatMessage);
  history.AddSent(TextOf(chatMessage), chatMessage.type);
}

void ChatController::AddOthersMessage(const ChatMessageData& chatMessage) {
  Log("[{0}] : Recieved message : '{1}' from '{2}'.", "ChatController/ExtractMessage", chatMessage.msg,
      chatMessage.sName);
  // With the space added here, "hi" from Ann reads "Ann : hi".
  ShowLastMessage(SenderPrefix(chatMessage.sName) + " ", chatMessage);
  history.AddReceived(chatMessage.sName, TextOf(chatMessage), chatMessage.type);
}

void ChatController::ShowLastMessage(const std::string& prefix, const ChatMessageData& chatMessage) {
  const ChatContent content = ContentOf(TextOf(chatMessage), chatMessage.type);
  // An emoji with an unknown index has no text, so the previous line stays.
  if (content.text.empty()) return;

  std::string line = prefix + content.text;
  // A typed line break would otherwise split the single line.
  std::ranges::replace(line, '\n', ' ');
  lastMessageText.SetText(line);
}

}  // namespace velmora
