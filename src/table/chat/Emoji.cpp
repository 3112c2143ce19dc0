/*
 * Builds the tag an emoji travels as, and reads it back into a picture.
 */
#include "table/chat/Emoji.h"

#include <utility>

#include "platform/engine/Text.h"

namespace velmora {
namespace {

constexpr std::string_view kTagStart = R"(<sprite="EmojiOne" index=)";

}  // namespace

std::string GetSpriteAsset(int index) { return std::string(kTagStart) + std::to_string(index) + ">"; }

ChatContent ContentOf(const std::string& message, ChatType chatType) {
  if (chatType != ChatType::EMOJI || !message.starts_with(kTagStart) || !message.ends_with('>')) return {message};

  const auto index = ParseInteger(message.substr(kTagStart.size(), message.size() - kTagStart.size() - 1));
  if (!index) return {message};
  // With 24 pictures the valid indexes are 0 to 23: 3 gives 😎, 24 gives nothing.
  // `std::cmp_greater_equal` compares signed with unsigned correctly.
  if (*index < 0 || std::cmp_greater_equal(*index, kEmoji.size())) return {};
  return {std::string(kEmoji[*index]), true};
}

}  // namespace velmora
