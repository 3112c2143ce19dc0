/*
 * Holds each score twice: in a tree sorted by rank, which can count the entries before a key, and
 * in a map that supplies the score needed to build that key. Set is the only writer and must
 * change both together.
 */
#include "house/chips/Standings.h"

namespace velmora::house {

void Standings::Set(int64_t owner, std::optional<int64_t> score) {
  if (const auto held = scores_.find(owner); held != scores_.end()) {
    // As when a player is renamed, which the boards hear of too.
    if (score == held->second) return;
    // The tree finds an entry by score and owner, so the old score is used before the map drops
    // it.
    order_.erase({owner, held->second});
    scores_.erase(held);
  }
  if (!score) return;
  order_.insert({owner, *score});
  scores_.emplace(owner, *score);
}

std::optional<int64_t> Standings::RankOf(int64_t owner) const {
  const auto held = scores_.find(owner);
  if (held == scores_.end()) return std::nullopt;
  return static_cast<int64_t>(order_.order_of_key({owner, held->second})) + 1;
}

std::optional<int64_t> Standings::ScoreOf(int64_t owner) const {
  const auto held = scores_.find(owner);
  return held == scores_.end() ? std::nullopt : std::optional(held->second);
}

std::vector<Standings::Standing> Standings::Top(int count) const {
  std::vector<Standing> top;
  for (auto each = order_.begin(); each != order_.end() && std::ssize(top) < count; ++each) top.push_back(*each);
  return top;
}

}  // namespace velmora::house
