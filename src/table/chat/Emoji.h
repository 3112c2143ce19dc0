#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/table/ChatMessageData.h"

namespace velmora {

/// The emoji by the index that travels in their tag: only ever append.
inline constexpr std::array<std::string_view, 24> kEmoji = {"😀", "😂", "😍", "😎", "😉", "😜", "🤔", "😮",
                                                            "😢", "😭", "😡", "😴", "🤑", "🥳", "😱", "🤫",
                                                            "👍", "👎", "👏", "🙏", "💪", "🔥", "🍀", "💰"};

/// The tag that an emoji travels as.
std::string GetSpriteAsset(int index);

/// A message as it is to be shown: one emoji, or plain text. There is nothing to show when `text` is empty.
struct ChatContent {
  std::string text;
  bool isEmoji = false;
};

/// Only an EMOJI message that is exactly one tag becomes a picture, or nothing if its index is unknown. Everything
/// else is text, as typed.
ChatContent ContentOf(const std::string& message, ChatType chatType);

}  // namespace velmora
