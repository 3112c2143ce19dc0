/*
 * Holds what betting rounds share: counting who is left, taking chips, finding the next player and
 * ending the hand. Derived classes supply SeekTurn and Strength, which Withdraw and PayOut call.
 */
#include "house/rules/Round.h"

#include <algorithm>
#include <stdexcept>

namespace velmora::house {

int64_t Round::Pot() const {
  int64_t pot = 0;
  for (const Contender& player : contenders_) pot += player.paid;
  return pot;
}

int Round::LiveCount() const { return static_cast<int>(std::ranges::count_if(contenders_, &Contender::IsLive)); }

int Round::ActorCount() const { return static_cast<int>(std::ranges::count_if(contenders_, &Contender::CanAct)); }

void Round::Withdraw(int seat) {
  Contender& player = contenders_[IndexOf(seat)];
  if (over_ || !player.IsLive()) return;
  Pack(player);
  if (LiveCount() == 1) {
    End();
  } else if (turn_) {
    // Seeking from the same index keeps the turn with a player who can still act, and passes it on
    // if that player has just left.
    SeekTurn(*turn_);
  }
}

Payout Round::PayOut() {
  // Without a showdown all count as equal and no cards are ranked, so a lone live player takes
  // everything.
  return PayPots(contenders_, [this](const Contender& player) { return IsShowdown() ? Strength(player) : 0; });
}

int Round::IndexOf(int seat) const {
  for (int i = 0; i < std::ssize(contenders_); ++i) {
    if (contenders_[i].seat == seat) return i;
  }
  throw std::out_of_range("Nobody was dealt in at that seat.");
}

std::optional<int> Round::FirstFrom(int from, bool (*test)(const Contender&)) const {
  const int count = static_cast<int>(contenders_.size());
  // Looks at each contender once, wrapping past the end; `from` may exceed the count.
  for (int i = from; i < from + count; ++i) {
    if (test(contenders_[i % count])) return i % count;
  }
  return std::nullopt;
}

void Round::Pay(Contender& player, int64_t amount) {
  player.chips -= amount;
  player.paid += amount;
  // The amount must not exceed the chips, as only exactly zero marks an all-in.
  if (player.chips == 0) player.state = PlayerState::ALL_IN;
}

void Round::End() {
  over_ = true;
  turn_.reset();
}

}  // namespace velmora::house
