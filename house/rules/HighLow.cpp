/*
 * Settles guesses on whether the next rank is higher or lower than the one shown. A request that
 * is no valid guess gets a card to look at; a valid one is settled at once, and its turned card is
 * the one to beat next.
 */
#include "house/rules/HighLow.h"

#include <algorithm>

#include "house/rules/Card.h"

namespace velmora::house {

HighLowResponse HighLow::Play(const HighLowRequest& request, int64_t wallet, Random& random) {
  const int64_t stake = request.bet_amount;
  const bool high = request.decision == HighLowBetDecision::HIGH;
  const bool isGuess = request.state == 1 && shown_ == request.left_card &&
                       (high || request.decision == HighLowBetDecision::LOW) &&
                       std::ranges::count(kHighLowStakes, stake) > 0;
  // Must follow the check above, which compares the client's card with the one shown before.
  if (request.state == 0 || !shown_) shown_ = random.Below(kRankCount) + 1;
  if (!isGuess || stake > wallet) {
    const bool can_play = wallet >= (isGuess ? stake : kHighLowStakes.front());
    return {.c_chips = wallet, .can_play = can_play, .left_card = *shown_, .right_card = -1};
  }

  const int turned = random.Below(kRankCount) + 1;
  const bool win = high ? turned > *shown_ : turned < *shown_;
  // A win pays the true odds. At even money, calling "high" on a Two would be a mint.
  const int winningRanks = high ? kAce - *shown_ : *shown_ - kTwo;
  // With 9 of 13 ranks winning, a stake of 100 wins 100 * 4 / 9 = 44, rounded down. An equal rank
  // loses. With no winning rank `win` is false, so the division by zero is not reached.
  const int64_t amount = win ? stake * (kRankCount - winningRanks) / winningRanks : stake;
  wallet += win ? amount : -amount;
  shown_ = turned;
  return {.c_chips = wallet,
          .can_play = wallet >= kHighLowStakes.front(),
          .left_card = turned,
          .right_card = turned,
          .win = win,
          .amount = amount};
}

}  // namespace velmora::house
