#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <utility>

namespace velmora::house {

/// The house's source of chance. With a seed it repeats itself; without one every number comes from the system, so
/// that no deal can be worked out from earlier ones.
class Random {
 public:
  explicit Random(std::optional<uint64_t> seed = std::nullopt);

  /// Uniform in [low, high].
  int64_t Between(int64_t low, int64_t high);
  /// Uniform in [0, count).
  int Below(int count) { return static_cast<int>(Between(0, count - 1)); }
  bool Chance(int percent) { return Below(100) < percent; }

  /// One element of a list that is not empty.
  template <class List>
  auto Pick(const List& list) {
    return list[Below(static_cast<int>(std::size(list)))];
  }

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)); i > 1; --i) std::swap(list[i - 1], list[Below(i)]);
  }

 private:
  std::optional<std::mt19937_64> seeded_;
  std::random_device system_;
};

}  // namespace velmora::house
