#pragma once

#include <algorithm>
#include <vector>

namespace velmora {

/// Sorts by `key` and keeps equal items in their order. `std::stable_sort` would do, but libstdc++ 12 builds it on a
/// deprecated function that clang warns about.
template <class T, class Compare, class Key>
void StableSort(std::vector<T>& items, Compare compare, Key key) {
  for (auto next = items.begin(); next != items.end(); ++next) {
    const auto place = std::ranges::upper_bound(items.begin(), next, std::invoke(key, *next), compare, key);
    std::rotate(place, next, next + 1);
  }
}

}  // namespace velmora
