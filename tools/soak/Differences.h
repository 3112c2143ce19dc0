/*
 * Gathers mismatches as lines of text, each naming what was compared and giving both values; no
 * lines means that screen and house agree.
 */
#pragma once

#include <fmt/ranges.h>

#include <string>
#include <type_traits>
#include <vector>

#include "common/NumberConvertor.h"
#include "platform/engine/widgets/Label.h"

namespace velmora {

/// Where the screen and the house disagree, a line each.
class Differences {
 public:
  template <class T>
  void Compare(const std::string& what, const T& onScreen, const std::type_identity_t<T>& atHouse) {
    if (onScreen != atHouse) Add(fmt::format("{}: {} on screen, {} at the house", what, onScreen, atHouse));
  }
  // Compares the formatted text that the player reads, so two amounts that format alike count as
  // equal.
  void CompareChips(const std::string& what, const Label& label, int64_t chips) {
    Compare(what, label.Text(), NumberConvertor::NumberToCoinsFormat(chips));
  }
  void Add(std::string line) { lines.push_back(std::move(line)); }

  std::vector<std::string> lines;
};

}  // namespace velmora
