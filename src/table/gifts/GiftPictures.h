#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {

/// By a gift's flat index in the catalogue.
inline constexpr std::array<std::string_view, 15> kGiftPictures = {"🍵", "☕", "🥥", "🍹", "🍾", "🍅", "🥚", "🌶️",
                                                                   "🍦", "🎂", "🌹", "🧸", "🏆", "💎", "👑"};

/// Empty for a gift that we have no picture of.
inline std::string GiftPicture(int giftId) {
  return giftId >= 0 && std::cmp_less(giftId, kGiftPictures.size()) ? std::string(kGiftPictures[giftId]) : "";
}

}  // namespace velmora
