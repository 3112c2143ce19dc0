/*
 * Rates a hand as a number from about 0 to 1 and turns that rating, the cost of staying in and
 * some dice into a move. The planners return at the first option that passes, so the order of
 * their tests is the order of preference, and moving a line changes how often the later ones are
 * reached. No state is kept between calls.
 */
#include "house/tables/Tactics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "house/rules/PokerRanker.h"

namespace velmora::house::tactics {
namespace {

double Share(int64_t part, int64_t rest) { return static_cast<double>(part) / static_cast<double>(part + rest); }

/// Shoving a deep stack at a small pot would only chase everybody out of the hand.
bool PotIsWorthAllIn(const Situation& now) { return now.chips < 3 * now.pot; }

/// A raise of up to `wanted`, in whole tens so that it looks chosen by a person.
int64_t RaiseBetween(int64_t low, int64_t wanted, int64_t high, Random& random) {
  // With a low of 125, a draw of 138 becomes 130, while 128 becomes 120 and is lifted back to 125.
  return std::clamp(random.Between(low, std::max(low, wanted)) / 10 * 10, low, high);
}

}  // namespace

double ThreeCardStrength(const Cards& cards, GameMode mode, const Cards& jokers) {
  // The share of all hands that lies below each category, and above the last.
  constexpr std::array kBelow{0.0, 0.744, 0.913, 0.963, 0.995, 0.998, 1.0};
  const WildRanks wild = WildRanksOf(mode, jokers);
  const ThreeCardHand hand = RankThreeCards(cards, wild);
  const int category = static_cast<int>(hand.category);
  const double height = static_cast<double>(RankOf(std::ranges::max(cards, {}, RankOf))) / kRankCount;
  // The cube keeps middling cards near the bottom of their category. A height of 0.5 moves
  // category 1 up by 0.9 * 0.125 of its width, from 0.744 to about 0.763.
  const double share = std::lerp(kBelow[category], kBelow[category + 1], 0.9 * std::pow(height, 3));
  if (mode == GameMode::MUFLIS) return 1 - share;
  // Jokers lift everybody's hands, so the same hand beats fewer of them.
  return std::pow(share, 1 + static_cast<double>(wild.count()));
}

double PokerStrength(const Cards& hole, const Cards& board) {
  const int first = RankOf(hole[0]);
  const int second = RankOf(hole[1]);
  if (board.empty()) {
    if (first == second) return 0.55 + 0.033 * first;
    // Ranks 10 and 8 give 0.45, or 0.53 in one suit.
    return 0.025 * (first + second) + (SuitOf(hole[0]) == SuitOf(hole[1]) ? 0.08 : 0);
  }
  constexpr std::array kByCategory{0.15, 0.5, 0.7, 0.8, 0.86, 0.9, 0.95, 0.98, 0.99};
  const PokerCategory category = CategoryOf(RankPokerHand(hole, board).value);
  const auto pairsHole = [&](Card card) { return RankOf(card) == first || RankOf(card) == second; };
  // A pair or the like that lies wholly on the board helps everybody, so it is rated as a high
  // card: 0.15 instead of 0.5 for a pair. Straights and better are exempt, as they can use a hole
  // card without matching any rank.
  const bool onlyTheBoard =
      category < PokerCategory::Straight && first != second && std::ranges::none_of(board, pairsHole);
  return kByCategory[onlyTheBoard ? 0 : static_cast<int>(category)] + 0.005 * std::max(first, second);
}

ThreeCardPlan PlanThreeCardTurn(const Situation& now, const ThreeCardOptions& options, Random& random) {
  using enum PPTurnActions;
  using Step = ThreeCardPlan::Step;
  const auto play = [](PPTurnActions action, int64_t amount) { return ThreeCardPlan{.turn = {amount, action}}; };
  const auto raise = [&] {
    return play(RAISE, RaiseBetween(options.minRaise, 2 * options.minRaise, options.maxRaise, random));
  };
  const double pressure = Share(options.bet, now.chips);
  // A minRaise of 0 means that no raise is possible.
  const bool mayRaise = options.minRaise > 0 && pressure < 0.15;

  if (!now.strength) {
    // The chance to look is 30, 55 and 80 percent on the first three turns, and passes 100 after
    // that.
    if (pressure > 0.1 || random.Chance(30 + 25 * now.turnsPlayed)) return {Step::SeeCards};
    if (options.canShow && now.turnsPlayed > 0 && random.Chance(25)) return play(SHOW, options.bet);
    return mayRaise && random.Chance(12) ? raise() : play(CHAAL, options.bet);
  }

  const double strength = *now.strength;
  // The bar rises with each turn: after two turns, at a pressure of 0.1, it is 0.2 + 0.16 + 0.1 =
  // 0.46. The cap keeps hands of 0.85 and above from ever folding here.
  const bool weak = strength < std::min(0.2 + 0.08 * now.turnsPlayed + pressure, 0.85);
  if (weak && !random.Chance(pressure < 0.1 ? 25 : 8)) return play(FOLD, 0);
  if (!options.canBet) return play(ALLIN, now.chips);
  if (options.canShow && random.Chance(25 + 15 * now.turnsPlayed)) return play(SHOW, options.bet);
  if (options.canSideShow && random.Chance(strength < 0.9 ? 40 : 10)) return {Step::SideShow};
  if (options.canAllIn && strength > 0.9 && PotIsWorthAllIn(now) && random.Chance(25)) return play(ALLIN, now.chips);
  return mayRaise && strength > 0.7 && random.Chance(35) ? raise() : play(CHAAL, options.bet);
}

bool AcceptsSideShow(double strength, Random& random) { return random.Chance(strength > 0.5 ? 85 : 50); }

// The strength must be set, since it is read without a check.
PokerTurnPlayedModel PlanPokerTurn(const Situation& now, const PokerPlayerTurnInfo& options, Random& random) {
  using enum PokerTurnActions;
  const double strength = *now.strength;
  // Capping the bet at the stack limits the pressure to 0.5, and so the folding bar below to 0.3 +
  // 0.55 = 0.85.
  const double pressure = Share(std::min(options.call_bet, now.chips), now.chips);
  if (options.can_allin && strength > 0.85 && PotIsWorthAllIn(now) && random.Chance(25)) return {now.chips, ALLIN};

  const int raiseChance = strength > 0.75 ? 50 : strength > 0.5 ? 20 : options.can_check ? 8 : 0;
  if (options.can_raise && pressure < 0.15 && random.Chance(raiseChance)) {
    return {RaiseBetween(options.raised_min_bet, options.call_bet + now.pot, options.raised_max_bet, random), RAISE};
  }
  // Checking comes before the folding test, so a hand is never thrown away while staying in is
  // free.
  if (options.can_check) return {0, CHECK};
  if (strength < 0.3 + 1.1 * pressure && !random.Chance(pressure < 0.05 ? 20 : 4)) return {0, FOLD};
  if (options.can_call) return {options.call_bet, CALL};
  return {now.chips, ALLIN};
}

}  // namespace velmora::house::tactics
