/*
 * Fills the bubble with a text or an emoji and hides it after the given seconds; empty content
 * leaves it as it was.
 */
#include "table/shared/SeatBubble.h"

#include "platform/engine/Engine.h"
#include "table/chat/Emoji.h"

namespace velmora {

void SeatBubble::Say(const std::string& message, ChatType chatType, double seconds) {
  const ChatContent content = ContentOf(message, chatType);
  if (content.text.empty()) return;
  Set(isEmoji_, content.isEmoji);
  SetText(content.text);
  Show();
  hiding_ = Engine::Instance().GameClock().After(FromSeconds(seconds), [this] { Hide(); });
}

}  // namespace velmora
