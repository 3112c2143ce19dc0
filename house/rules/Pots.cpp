#include "house/rules/Pots.h"

#include <algorithm>
#include <limits>
#include <set>

namespace velmora::house {
namespace {

constexpr int64_t kNoCap = std::numeric_limits<int64_t>::max();

/// The most that a live player can win from each of the others.
int64_t CapOf(const Contender& player) { return player.state == PlayerState::ALL_IN ? player.paid : kNoCap; }

void GiveBack(Contender& player, int64_t amount) {
  player.chips += amount;
  player.paid -= amount;
  player.returned += amount;
}

void ReturnUnmatchedChips(std::vector<Contender>& contenders) {
  Contender& top = *std::ranges::max_element(contenders, {}, &Contender::paid);
  int64_t matched = 0;
  bool contested = false;
  for (const Contender& other : contenders) {
    if (&other == &top) continue;
    // Unequal payments are the rule in Teen Patti, so against a player with chips left everything is at stake.
    if (other.CanAct()) return;
    contested = contested || other.IsLive();
    matched = std::max(matched, other.paid);
  }
  if (!contested || !top.IsLive()) return;
  GiveBack(top, top.paid - matched);
}

/// Live players who are all in cannot win what packed players paid beyond the reach of them all.
void ReturnUnreachableChips(std::vector<Contender>& contenders) {
  int64_t reach = 0;
  for (const Contender& player : contenders) {
    if (player.IsLive()) reach = std::max(reach, CapOf(player));
  }
  for (Contender& player : contenders) {
    if (player.paid > reach) GiveBack(player, player.paid - reach);
  }
}

std::vector<PotShare> Award(int64_t amount, const std::vector<Contender*>& winners) {
  const auto count = std::ssize(winners);
  std::vector<PotShare> shares;
  for (Contender* winner : winners) {
    const int64_t share = amount / count + (std::ssize(shares) < amount % count ? 1 : 0);
    winner->chips += share;
    winner->won += share;
    shares.push_back({winner->seat, share});
  }
  return shares;
}

}  // namespace

Payout PayPots(std::vector<Contender>& contenders, const std::function<int(const Contender&)>& strength) {
  ReturnUnmatchedChips(contenders);
  ReturnUnreachableChips(contenders);
  std::set<int64_t> caps;
  for (const Contender& player : contenders) {
    if (player.IsLive()) caps.insert(CapOf(player));
  }

  Payout payout;
  int64_t floor = 0;
  for (const int64_t cap : caps) {
    int64_t amount = 0;
    int best = std::numeric_limits<int>::min();
    std::vector<Contender*> winners;
    for (Contender& player : contenders) {
      amount += std::clamp(player.paid, floor, cap) - floor;
      if (!player.IsLive() || CapOf(player) < cap) continue;
      const int value = strength(player);
      if (value > best) winners.clear();
      best = std::max(best, value);
      if (value == best) winners.push_back(&player);
    }
    if (amount > 0) payout.push_back(Award(amount, winners));
    floor = cap;
  }
  return payout;
}

}  // namespace velmora::house
