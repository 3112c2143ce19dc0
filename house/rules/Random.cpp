/*
 * Draws numbers from the seeded engine if there is one, otherwise from the system's device.
 */
#include "house/rules/Random.h"

namespace velmora::house {

Random::Random(std::optional<uint64_t> seed) {
  if (seed) seeded_.emplace(*seed);
}

int64_t Random::Between(int64_t low, int64_t high) {
  // The standard leaves the algorithm open, so a seed may give other numbers with another library.
  std::uniform_int_distribution<int64_t> range(low, high);
  return seeded_ ? range(*seeded_) : range(system_);
}

}  // namespace velmora::house
