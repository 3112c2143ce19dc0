#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "house/Services.h"

namespace velmora::house {

/// Owns the open matches of one game, the oldest first.
template <class T>
class MatchPool {
 public:
  explicit MatchPool(Services& services) : services_(services) {}

  auto begin() const { return open_.begin(); }
  auto end() const { return open_.end(); }

  /// Null if none passes the test.
  template <class Test>
  T* Find(Test test) const {
    const auto found = std::ranges::find_if(open_, [&](const auto& match) { return test(*match); });
    return found == open_.end() ? nullptr : found->get();
  }

  T& Add(std::unique_ptr<T> match) { return *open_.emplace_back(std::move(match)); }

  /// A match closes from within a call of its own, so it is destroyed only afterwards.
  void Discard(const T& match) {
    const auto found = std::ranges::find(open_, &match, &std::unique_ptr<T>::get);
    closed_.push_back(std::move(*found));
    open_.erase(found);
    cleanUp_ = services_.clock.After(0s, [this] { closed_.clear(); });
  }

  /// The id that players see; no open match of this game has it.
  std::string NewShortId() {
    while (true) {
      const std::string id = std::to_string(services_.random.Between(100'000, 999'999));
      if (!Find([&](const T& match) { return match.Info().s_match_id == id; })) return id;
    }
  }

 private:
  Services& services_;
  std::vector<std::unique_ptr<T>> open_;
  std::vector<std::unique_ptr<T>> closed_;
  Subscription cleanUp_;
};

}  // namespace velmora::house
