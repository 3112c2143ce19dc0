/*
 * Charges the measured time of each turn to the reader's address and runs the waiting readers in
 * rounds from the event loop. Spending or waiting schedules a round, which settles what was spent,
 * fixes the new share and gives turns in queue order. A reader calls `Leave` before it goes,
 * because the queues hold bare pointers.
 */
#include "house/net/Turns.h"

#include <algorithm>

namespace velmora::house {

Duration Turns::SteadyReading() {
  return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

Turns::Turn::Turn(Turns& turns, const Reader& reader)
    : turns_(turns), address_(reader.address_), from_(turns.reading_()) {}

bool Turns::Turn::MayGoOn() {
  Charge();
  return turns_.MaySpend(address_);
}

void Turns::Turn::Charge() {
  const Duration now = turns_.reading_();
  // Moving `from_` on keeps the destructor's last charge from counting the same time twice.
  turns_.Spend(address_, now - std::exchange(from_, now));
}

bool Turns::MaySpend(const std::string& address) const {
  const auto spent = spent_.find(address);
  return spent == spent_.end() || spent->second < Share();
}

// Four addresses get 500us each; 200 would get 10us, so the floor of 20us holds.
Duration Turns::Share() const { return std::max(kLeastShare, kRound / std::max(addressesBefore_, std::ssize(spent_))); }

void Turns::Spend(const std::string& address, Duration work) {
  spent_[address] += work;
  ScheduleRound();
}

void Turns::Wait(Reader& reader) {
  if (std::exchange(reader.isWaiting_, true)) return;
  waiting_.push_back(&reader);
  ScheduleRound();
}

void Turns::Leave(Reader& reader) {
  if (!std::exchange(reader.isWaiting_, false)) return;
  // A reader may go while another has its turn, so the round under way is searched too.
  for (auto* readers : {&waiting_, &round_, &skipped_}) std::erase(*readers, &reader);
}

void Turns::ScheduleRound() {
  if (std::exchange(isRoundDue_, true)) return;
  QMetaObject::invokeMethod(&rounds_, [this] { NextRound(); }, Qt::QueuedConnection);
}

void Turns::NextRound() {
  isRoundDue_ = false;
  // What each did beyond the share that the round began with, it owes, and that counts in the next round. Those that
  // came during the round made the shares smaller, but nobody owes for that.
  addressesBefore_ = std::max<int64_t>(1, std::ssize(spent_));
  for (auto spent = spent_.begin(); spent != spent_.end();) {
    // With a share of 500us, 700us spent leaves 200us owed.
    spent->second -= roundShare_;
    spent = spent->second > 0us ? std::next(spent) : spent_.erase(spent);
  }
  roundShare_ = Share();
  round_ = std::exchange(waiting_, {});
  while (!round_.empty()) {
    Reader& reader = *round_.front();
    round_.pop_front();
    if (!MaySpend(reader.address_)) {
      skipped_.push_back(&reader);
      continue;
    }
    // Cleared first, since a reader still marked as waiting would return without reading.
    reader.isWaiting_ = false;
    reader.TakeTurn();
  }
  if (skipped_.empty()) return;
  waiting_.insert(waiting_.begin(), skipped_.begin(), skipped_.end());
  skipped_.clear();
  ScheduleRound();
}

}  // namespace velmora::house
