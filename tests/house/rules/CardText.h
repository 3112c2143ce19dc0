#pragma once

#include <string_view>

#include "house/rules/Card.h"

namespace velmora::house {

/// Cards from a text such as "As Td 2c".
inline Cards CardsFrom(std::string_view text) {
  Cards cards;
  for (size_t i = 0; i + 1 < text.size(); i += 3) {
    const auto rank = std::string_view("23456789TJQKA").find(text[i]) + 1;
    const auto suit = std::string_view("cdhs").find(text[i + 1]);
    cards.push_back(MakeCard(static_cast<int>(suit), static_cast<int>(rank)));
  }
  return cards;
}

}  // namespace velmora::house
