#include "house/net/Turns.h"

#include <algorithm>

namespace velmora::house {

bool Turns::MaySpend(const Reader& reader) const {
  const auto spent = spent_.find(reader.address_);
  return spent == spent_.end() || spent->second < Share();
}

int64_t Turns::Share() const { return std::max(kLeastShare, kRound / std::max(addressesBefore_, std::ssize(spent_))); }

void Turns::Spend(const Reader& reader, int64_t work) {
  spent_[reader.address_] += work;
  ScheduleRound();
}

void Turns::Wait(Reader& reader) {
  if (std::exchange(reader.isWaiting_, true)) return;
  waiting_.push_back(&reader);
  ScheduleRound();
}

void Turns::Leave(Reader& reader) {
  if (!std::exchange(reader.isWaiting_, false)) return;
  for (auto* readers : {&waiting_, &round_, &skipped_}) std::erase(*readers, &reader);
}

void Turns::ScheduleRound() {
  if (std::exchange(isRoundDue_, true)) return;
  QMetaObject::invokeMethod(&rounds_, [this] { NextRound(); }, Qt::QueuedConnection);
}

void Turns::NextRound() {
  isRoundDue_ = false;
  addressesBefore_ = std::max<int64_t>(1, std::ssize(spent_));
  spent_.clear();
  round_ = std::exchange(waiting_, {});
  while (!round_.empty()) {
    Reader& reader = *round_.front();
    round_.pop_front();
    if (!MaySpend(reader)) {
      skipped_.push_back(&reader);
      continue;
    }
    reader.isWaiting_ = false;
    reader.TakeTurn();
  }
  if (skipped_.empty()) return;
  waiting_.insert(waiting_.begin(), skipped_.begin(), skipped_.end());
  skipped_.clear();
  ScheduleRound();
}

}  // namespace velmora::house
