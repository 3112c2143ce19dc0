/*
 * Plays spins against one of three jackpots held in memory, one for each stake. Play finds the
 * jackpot, adds the stake to it, draws three symbols, works out the prize and takes that out of
 * the same jackpot, so the steps must keep this order. The player's wallet is only read: the new
 * balance goes back in c_chips for the caller to book.
 */
#include "house/rules/SlotMachine.h"

#include <algorithm>
#include <array>
#include <set>

namespace velmora::house {
namespace {

constexpr std::array<int64_t, 3> kStakes{100, 1'000, 10'000};
/// A jackpot's starting value, in stakes.
constexpr int kJackpotFloor = 100;
/// What three alike pay, in stakes, for every symbol but the jackpot's.
constexpr std::array<int, kSlotSymbolCount - 1> kTriplePrizes{10, 15, 20, 25, 30, 40, 60};

SlotMachine::Spin Refusal(int64_t wallet, const char* reason) {
  // The reels are rolling already and stop only on symbols, so they get three that win nothing.
  return {{.c_chips = wallet, .error_code = SlotErrorCode::NOT_ENOUGH_COINS, .cards = {1, 2, 3}, .message = reason}};
}

}  // namespace

SlotMachine::SlotMachine() {
  int32_t id = 0;
  // Ids run 1, 2, 3 in the order of kStakes. Restore matches on id and stake together, so a saved
  // entry whose pair no longer exists is ignored and that jackpot keeps its starting value.
  for (int64_t stake : kStakes) jackpots_.jackpot_models.push_back({++id, stake, kJackpotFloor * stake});
}

void SlotMachine::Restore(const JackPotsList& saved) {
  for (const JackPotModel& old : saved.jackpot_models) {
    if (JackPotModel* jackpot = Find(old.jackpot_id, old.bet_amount)) jackpot->current_value = old.current_value;
  }
}

SlotMachine::Spin SlotMachine::Play(const SlotRequestModel& request, int64_t wallet, Random& random) {
  const int64_t stake = request.bet_amount;
  JackPotModel* jackpot = Find(request.jackpot_id, stake);
  // Only a listed stake gets past this, so a zero or negative bet never reaches the sums below.
  if (!jackpot) return Refusal(wallet, "No such stake");
  if (stake > wallet) return Refusal(wallet, "Not enough chips");

  jackpot->current_value += stake;
  Spin spin;
  SlotModel& result = spin.result;
  for (int reel = 0; reel < 3; ++reel) result.cards.push_back(random.Below(kSlotSymbolCount) + 1);
  const size_t kinds = std::set(result.cards.begin(), result.cards.end()).size();
  spin.wonJackpot = kinds == 1 && result.cards[0] == kSlotSymbolCount;
  if (spin.wonJackpot) {
    result.reward = jackpot->current_value;
    result.message = "JACKPOT!";
  } else if (kinds == 1) {
    result.reward = stake * kTriplePrizes[result.cards[0] - 1];
    result.message = "Three of a kind!";
  } else if (kinds == 2) {
    result.reward = stake;
    result.message = "A pair! Stake back";
  }
  result.error_code = result.reward > 0 ? SlotErrorCode::WIN : SlotErrorCode::LOOSE;
  result.c_chips = wallet - stake + result.reward;
  // At stake 100 a jackpot of 10,000 first grows to 10,100. Three alike worth 60 stakes take out
  // 6,000, and the 4,100 left is lifted back to 10,000.
  jackpot->current_value = std::max(jackpot->current_value - result.reward, kJackpotFloor * stake);
  return spin;
}

JackPotModel* SlotMachine::Find(int32_t jackpotId, int64_t stake) {
  for (JackPotModel& jackpot : jackpots_.jackpot_models) {
    if (jackpot.jackpot_id == jackpotId && jackpot.bet_amount == stake) return &jackpot;
  }
  return nullptr;
}

}  // namespace velmora::house
