#include "house/net/Backlog.h"

#include <algorithm>
#include <vector>

namespace velmora::house {

void Backlog::Leave(Holder& holder) {
  const auto found = held_.find(&holder);
  if (found == held_.end()) return;
  total_ -= found->second;
  held_.erase(found);
}

void Backlog::Update(Holder& holder) {
  int64_t& held = held_[&holder];
  total_ += holder.Held() - held;
  held = holder.Held();
  if (total_ <= budget_) return;

  // What each said last may have changed since, unnoticed. A reply just written is the largest while it is still
  // whole in the house, so that cutting the largest first would cut a client that takes it as it comes before those
  // that have long left theirs untaken.
  struct Cut {
    std::optional<Duration> untakenSince;
    int64_t bytes;
    Holder* holder;
  };
  std::vector<Cut> order;
  total_ = 0;
  for (auto& [each, bytes] : held_) {
    total_ += bytes = each->Held();
    order.push_back({each->UntakenSince(), bytes, each});
  }
  std::ranges::sort(order, [](const Cut& one, const Cut& other) {
    if (one.untakenSince.has_value() != other.untakenSince.has_value()) return one.untakenSince.has_value();
    if (one.untakenSince != other.untakenSince) return one.untakenSince < other.untakenSince;
    return one.bytes > other.bytes;
  });
  for (const Cut& cut : order) {
    if (total_ <= budget_) break;
    // Cutting off one that holds nothing would give nothing back.
    if (cut.bytes == 0) continue;
    cut.holder->CutOff();
    held_[cut.holder] = cut.holder->Held();
    total_ -= cut.bytes - held_[cut.holder];
  }
}

}  // namespace velmora::house
