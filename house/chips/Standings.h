#pragma once

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace velmora::house {

/// One board's owners in order: the highest score first and, among equals, the owner that came first. A page and any
/// owner's rank are found without walking the others, however many there are.
class Standings {
 public:
  struct Standing {
    int64_t owner = 0;  ///< Its row in the owners' table, which gives the order of arrival.
    int64_t score = 0;
  };

  /// An owner without a score is not on the board.
  void Set(int64_t owner, std::optional<int64_t> score);
  /// 1 for the first.
  std::optional<int64_t> RankOf(int64_t owner) const;
  std::optional<int64_t> ScoreOf(int64_t owner) const;
  std::vector<Standing> Top(int count) const;

 private:
  struct Before {
    bool operator()(const Standing& a, const Standing& b) const {
      return a.score != b.score ? a.score > b.score : a.owner < b.owner;
    }
  };

  __gnu_pbds::tree<Standing, __gnu_pbds::null_type, Before, __gnu_pbds::rb_tree_tag,
                   __gnu_pbds::tree_order_statistics_node_update>
      order_;
  std::unordered_map<int64_t, int64_t> scores_;
};

}  // namespace velmora::house
