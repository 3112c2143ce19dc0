/*
 * Turns messages into bubbles, dropping those with nothing to show and the oldest once the list is
 * over its limit.
 */
#include "table/chat/ChatHistory.h"

#include "platform/engine/Text.h"
#include "table/chat/Emoji.h"

namespace velmora {
namespace {

constexpr int kSenderNameLength = 11;

}  // namespace

std::string ShortSenderName(const std::string& senderName) { return CutText(senderName, kSenderNameLength); }

std::string SenderPrefix(const std::string& senderName) { return ShortSenderName(senderName) + " :"; }

ChatItemView* ChatHistory::AddUnnamed(const std::string& message, ChatType chatType, bool isSent) {
  const ChatContent content = ContentOf(message, chatType);
  if (content.text.empty()) return nullptr;
  // A bubble takes its text first and its picture second, so an emoji leaves the text empty.
  return &Keep(content.isEmoji ? Add("", content.text, isSent) : Add(content.text, "", isSent));
}

void ChatHistory::AddReceived(const std::string& senderName, const std::string& message, ChatType chatType) {
  const ChatContent content = ContentOf(message, chatType);
  if (content.isEmoji) {
    // The name goes into the text field here, since the picture has its own.
    Keep(Add(SenderPrefix(senderName), content.text, false));
  } else if (!content.text.empty()) {
    Keep(Add(SenderPrefix(senderName) + " " + content.text, "", false));
  }
}

// With 100 bubbles shown, a new one makes 101 and the first is removed. The new one is last, so
// the returned reference stays valid.
ChatItemView& ChatHistory::Keep(ChatItemView& added) {
  while (Count() > kMostBubbles) RemoveAt(0);
  return added;
}

}  // namespace velmora
