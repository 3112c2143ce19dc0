/*
 * Checks the three-card and the poker ranker in two ways. Exhaustive loops rank every possible
 * hand and compare the size of each category with known totals, while lists written from best to
 * worst check the order within and between categories. The rankers turn cards into values that
 * matter by comparison: higher is better and equal is a tie. Smaller tests cover jokers, the
 * choice of five cards from seven, and the names of hands.
 */
#include <gmock/gmock.h>

#include <array>
#include <unordered_set>

#include "CardText.h"
#include "house/rules/PokerRanker.h"
#include "house/rules/ThreeCardRanker.h"

namespace velmora::house {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

TEST(ThreeCardRanker, CountsOfAllHandsMatchTheReference) {
  std::array<int, 6> counts{};
  // Starting each loop above the card before it gives every hand once, in one order: 22,100 hands
  // in all.
  for (Card a = 1; a <= 52; ++a)
    for (Card b = a + 1; b <= 52; ++b)
      for (Card c = b + 1; c <= 52; ++c) ++counts[static_cast<int>(RankThreeCards({a, b, c}).category)];
  // The counts stand in the order of the category enum, from high card up to trail. For example,
  // 12 runs in 4 suits make the 48 pure sequences.
  EXPECT_THAT(counts, ElementsAre(16'440, 3'744, 1'096, 720, 48, 52));
}

TEST(ThreeCardRanker, OrdersHandsFromBestToWorst) {
  // Ace-2-3 ranks between ace-king-queen and king-queen-jack, both in one suit and in mixed suits.
  const char* hands[] = {"As Ah Ad", "2s 2h 2d", "As Ks Qs", "As 2s 3s", "Ks Qs Js", "4s 3s 2s", "As Kh Qs",
                         "3s Ah 2s", "Ks Qh Js", "4s 3h 2s", "As Ks Js", "Ks As 2s", "5s 3s 2s", "As Ah 2s",
                         "Ks Kh As", "Ks Kh Qs", "2s 2h As", "As Kh Js", "As 4h 2s", "Ks Qh Ts", "5s 3h 2s"};
  for (size_t i = 1; i < std::size(hands); ++i) {
    EXPECT_GT(RankThreeCards(CardsFrom(hands[i - 1])).value, RankThreeCards(CardsFrom(hands[i])).value) << hands[i];
  }
  // Neither the suits nor the order of the cards may change the value.
  EXPECT_EQ(RankThreeCards(CardsFrom("As 9s 4s")).value, RankThreeCards(CardsFrom("4c Ac 9c")).value);
}

TEST(ThreeCardRanker, JokersMakeTheBestHandWithoutTwins) {
  const struct {
    const char *cards, *playedAs, *name;
  } cases[] = {
      {"9s 5h 2d", "9s 5h 2d", "High Card"},     {"9s 7h 2d", "9s 9h 2d", "Pair"},
      {"9s 2s 4h", "9s 2s As", "Colour"},        {"Qs Jh 7d", "Qs Jh Ks", "Sequence"},
      {"2h 3h Kd", "2h 3h Ah", "Pure Sequence"}, {"9s 9h 4d", "9s 9h 9d", "Trail"},
      {"Ks 5h 7d", "5s 5h 5c", "Trail"},         {"4s 7h Kd", "Ad Ah As", "Trail"},
  };
  for (const auto& [cards, playedAs, name] : cases) {
    // In this mode aces, kings, fours and sevens are wild. In "9s 7h 2d" the seven plays as 9h
    // because 9s is already in the hand, and "2h 3h Kd" takes the ace rather than 4h, since
    // ace-2-3 ranks higher.
    const ThreeCardHand hand = RankThreeCards(CardsFrom(cards), WildRanksOf(GameMode::AK47, {}));
    Cards played = hand.cards;
    for (int i = 0; i < 3; ++i) played[i] = hand.standIns[i] == -1 ? played[i] : hand.standIns[i];
    EXPECT_EQ(played, CardsFrom(playedAs)) << cards;
    EXPECT_EQ(hand.Name(), name) << cards;
  }
}

TEST(PokerRanker, CountsOfAllHandsMatchTheReference) {
  int counts[9] = {};
  std::unordered_set<int> values;
  for (Card a = 1; a <= 52; ++a)
    for (Card b = a + 1; b <= 52; ++b)
      for (Card c = b + 1; c <= 52; ++c)
        for (Card d = c + 1; d <= 52; ++d)
          for (Card e = d + 1; e <= 52; ++e) {
            const int value = ValueOfFiveCards({a, b, c, d, e});
            ++counts[static_cast<int>(CategoryOf(value))];
            values.insert(value);
          }
  // The 40 straight flushes include the four royal ones, which are a matter of the name and not of
  // the category here.
  EXPECT_THAT(counts, ElementsAre(1'302'540, 1'098'240, 123'552, 54'912, 10'200, 5'108, 3'744, 624, 40));
  // Many of the 2,598,960 hands differ in nothing but suits that don't count. They must share a
  // value, which leaves 7,462.
  EXPECT_EQ(values.size(), 7'462u);
}

TEST(PokerRanker, OrdersHandsFromBestToWorst) {
  const char* hands[] = {"As Ks Qs Js Ts", "6s 5s 4s 3s 2s", "As 5s 4s 3s 2s", "3s 3h 3d 3c 2s", "2s 2h 2d 2c As",
                         "3s 3h 3d 2c 2s", "2s 2h 2d Ac As", "As 6s 4s 3s 2s", "Ks Qs Js Ts 8s", "6s 5h 4s 3s 2s",
                         "As 5h 4s 3s 2s", "2s 2h 2d Ac Ks", "As Ah 2d 2c 3s", "Ks Kh Qd Qc As", "Ks Kh Qd Qc Js",
                         "3s 3h 5d 4c 2s", "2s 2h Ad Kc Qs", "As Kh 4d 3c 2s", "7s 5h 4d 3c 2s"};
  // With no hole cards, the five on the board are the whole hand.
  const auto value = [](const char* text) { return RankPokerHand({}, CardsFrom(text)).value; };
  for (size_t i = 1; i < std::size(hands); ++i) EXPECT_GT(value(hands[i - 1]), value(hands[i])) << hands[i];
}

TEST(PokerRanker, PicksAndNamesTheBestFiveOfSeven) {
  // Of three pairs the lowest is given up, and the 5 is a better fifth card than a 2.
  const PokerHand threePairs = RankPokerHand(CardsFrom("2s 2h"), CardsFrom("Ks Kh 9d 9c 5s"));
  EXPECT_THAT(threePairs.bestFive, UnorderedElementsAreArray(CardsFrom("Ks Kh 9d 9c 5s")));
  EXPECT_EQ(threePairs.Name(), "Two Pair");
  EXPECT_EQ(RankPokerHand(CardsFrom("Ah 9h"), CardsFrom("Kh Qh Jh Th As")).Name(), "Royal Flush");
}

}  // namespace
}  // namespace velmora::house
