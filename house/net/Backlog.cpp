#include "house/net/Backlog.h"

#include <algorithm>
#include <functional>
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

  // What each said last may have changed since, unnoticed.
  std::vector<std::pair<int64_t, Holder*>> largestFirst;
  total_ = 0;
  for (auto& [each, bytes] : held_) {
    total_ += bytes = each->Held();
    largestFirst.emplace_back(bytes, each);
  }
  std::ranges::sort(largestFirst, std::greater{});
  for (const auto& [bytes, each] : largestFirst) {
    // Cutting off one that holds nothing would give nothing back.
    if (total_ <= budget_ || bytes == 0) break;
    each->CutOff();
    held_[each] = each->Held();
    total_ -= bytes - held_[each];
  }
}

}  // namespace velmora::house
