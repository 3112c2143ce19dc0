/*
 * Plays whole rounds of three-card and poker games on stacked decks, and checks the options
 * offered, the moves refused and the chips paid out. A round is made from contenders with their
 * stacks and a deck in a fixed order, then driven by Play, See, AskSideShow or DealStreet until it
 * is a showdown and PayOut divides the pot. PayPots, which cuts and pays the pots, is also tested
 * alone. Posted boots and blinds have left the stacks before the first move, so the amounts in the
 * tests are smaller than the stacks given.
 */
#include <gmock/gmock.h>

#include "CardText.h"
#include "house/rules/PokerRound.h"
#include "house/rules/ThreeCardRound.h"

namespace velmora::house {
namespace {

using Tp = PPTurnActions;
using Pk = PokerTurnActions;

std::vector<Contender> Stacks(const std::vector<int64_t>& chips) {
  std::vector<Contender> players;
  // The size before the push is the new player's seat, so seats run from 0 in the order of the
  // stacks.
  for (int64_t stack : chips) players.push_back({"", static_cast<int>(players.size()), stack});
  return players;
}

/// Unless other cards are given, the earlier seat has the better hand.
ThreeCardRound TeenPatti(const std::vector<int64_t>& chips, TableInfoModel table = {},
                         const char* cards = "As Ah Ad Ks Kh 2d 9s 5h 3d Qc Jc 8c", GameMode mode = GameMode::REGULAR) {
  // The boot overrides whatever the test's table says, so every player starts with 100 less than
  // the given stack and the pot with 100 for each.
  table.boot_amount = 100;
  return ThreeCardRound(Stacks(chips), table, mode, Deck(CardsFrom(cards)));
}

TEST(Pots, AreCutAtAllInsAndSplitToTheLastChip) {
  using enum PlayerState;
  struct Entry {
    int64_t paid;
    PlayerState state;
    int strength;
    // Chips that come back because nobody matched them; they are not counted as won.
    int64_t returned = 0;
  };
  // Pots are cut where a live player is all in. In "two side pots" the cuts are at 100 and 300:
  // five players pay 100 for the first pot of 500, the second holds 200 from three players and the
  // packed player's other 100, and the last is 200 from each of two. A packed hand wins nothing,
  // even with strength 9.
  const struct {
    const char* name;
    std::vector<Entry> players;
    Payout expected;
  } cases[] = {
      {"unequal bets make no side pot", {{100, PLAYING, 2}, {400, PLAYING, 1}}, {{{0, 500}}}},
      {"odd chip", {{100, PLAYING, 1}, {100, PLAYING, 1}, {51, PACKED, 9}}, {{{0, 126}, {1, 125}}}},
      {"two side pots",
       {{100, ALL_IN, 4}, {300, ALL_IN, 3}, {500, PLAYING, 1}, {500, PLAYING, 2}, {200, PACKED, 9}},
       {{{0, 500}}, {{1, 700}}, {{3, 400}}}},
      {"unmatched chips are no pot", {{900, ALL_IN, 1, 600}, {300, ALL_IN, 2}}, {{{1, 600}}}},
      {"packed players paid the most", {{100, ALL_IN, 1}, {400, PACKED, 2, 300}, {400, PACKED, 3, 300}}, {{{0, 300}}}},
      {"packed chips beyond the side pots",
       {{100, ALL_IN, 2}, {300, ALL_IN, 1}, {500, PACKED, 9, 200}, {200, PACKED, 9}},
       {{{0, 400}}, {{1, 500}}}},
  };
  for (const auto& [name, players, expected] : cases) {
    std::vector<Contender> contenders;
    // Starts as all that was paid in and loses whatever each player ends up with, so anything but
    // 0 means that chips were made or lost.
    int64_t unaccounted = 0;
    for (const Entry& entry : players) {
      contenders.push_back({.seat = static_cast<int>(contenders.size()), .paid = entry.paid, .state = entry.state});
      unaccounted += entry.paid;
    }
    EXPECT_EQ(PayPots(contenders, [&](const Contender& c) { return players[c.seat].strength; }), expected) << name;
    for (const Contender& contender : contenders) {
      unaccounted -= contender.chips;
      EXPECT_EQ(contender.chips - contender.won, players[contender.seat].returned) << name;
    }
    EXPECT_EQ(unaccounted, 0) << name;
  }
}

TEST(ThreeCardRound, SeenPaysDoubleAndRaisesStopAtTheBetLimit) {
  auto round = TeenPatti({9000, 9000, 9000}, {.max_bet_amount = 800});
  EXPECT_EQ(round.Options(), (ThreeCardOptions{.bet = 100, .minRaise = 200, .maxRaise = 200, .canBet = true}));
  // The blind 200 sets the price: seat 1 has seen and so must pay 400. Its raise to 800 is worth
  // 400 to a blind player and reaches the bet limit, which leaves no raise. The pot is 300 + 200 +
  // 800.
  ASSERT_TRUE(round.Play(Tp::RAISE, 200));
  round.See(1);
  EXPECT_EQ(round.Options().bet, 400);
  ASSERT_TRUE(round.Play(Tp::RAISE, 800));
  EXPECT_EQ(round.Options(), (ThreeCardOptions{.bet = 400, .canBet = true}));
  EXPECT_EQ(round.Pot(), 1300);
}

TEST(ThreeCardRound, BlindLimitForcesALookAndPotLimitAShowdown) {
  auto round = TeenPatti({9000, 9000}, {.pot_limit = 800, .blind_limit = 2});
  // Four turns are two blind bets for each of the two players, which uses up the limit and brings
  // the pot to 600. The seen bet of 200 then takes it to the pot limit of 800.
  for (int turn = 0; turn < 4; ++turn) {
    EXPECT_FALSE(round.MustSee());
    ASSERT_TRUE(round.Play(Tp::CHAAL, 100));
  }
  EXPECT_TRUE(round.MustSee());
  round.See(0);
  ASSERT_TRUE(round.Play(Tp::CHAAL, 200));
  EXPECT_TRUE(round.IsShowdown());
}

TEST(ThreeCardRound, ShowIsDecidedByTheModeAndATieGoesAgainstTheAsker) {
  // Seat 0 asks for the show, so equal hands go to seat 1. In MUFLIS the lower hand wins. The
  // cards after the two hands set the jokers: 3c makes 3s wild, which turns "3s 8h 8d" into a
  // trail. The pot is two boots and the 100 for the show.
  const struct {
    GameMode mode;
    const char* cards;
    int winner;
  } cases[] = {
      {GameMode::REGULAR, "As 9h 4d Ks Qh 2d", 0},
      {GameMode::REGULAR, "As 9h 4d Ah 9d 4s", 1},
      {GameMode::MUFLIS, "5s 3h 2d Ks Qh 2c", 0},
      {GameMode::MUFLIS, "5s 3h 2d 5h 3d 2s", 1},
      {GameMode::AK47, "4s 7h 2d Qs Js Ts", 0},
      {GameMode::JOKER, "3s 8h 8d Qs Js Ts 3c", 0},
      {GameMode::REVOLVING_JOKER, "3s 6h 8d Qs Js Ts 3c 2c 6c", 0},
  };
  for (const auto& [mode, cards, winner] : cases) {
    auto round = TeenPatti({9000, 9000}, {}, cards, mode);
    ASSERT_TRUE(round.Play(Tp::SHOW, 100));
    EXPECT_EQ(round.PayOut(), (Payout{{{winner, 300}}})) << cards;
  }
}

TEST(ThreeCardRound, SideShowNeedsTwoWhoHaveSeenAndItsLoserBecomesTheRevolvingJokers) {
  auto round = TeenPatti({9000, 9000, 9000}, {}, "As 9h 4d Ah 9d 4s 2s 3h 5d Kc Qc Jc", GameMode::REVOLVING_JOKER);
  round.See(1);
  EXPECT_FALSE(round.AskSideShow(1));
  round.See(0);
  // Nobody can ask themselves, a player who is still blind, or a seat that does not exist.
  for (int seat : {0, 2, 7}) EXPECT_FALSE(round.AskSideShow(seat));
  ASSERT_TRUE(round.AskSideShow(1));
  // The turn is held until the side show ends. The asker has already paid the seen price of 200
  // into the pot of 300.
  EXPECT_EQ(round.OnTurn(), nullptr);
  EXPECT_EQ(round.Pot(), 500);

  round.EndSideShow(true);
  EXPECT_FALSE(round.At(0).IsLive()) << "the hands are equal";
  EXPECT_EQ(round.Jokers(), CardsFrom("As 9h 4d"));
  EXPECT_EQ(round.OnTurn()->seat, 1);
  EXPECT_TRUE(round.Options().canShow);
  EXPECT_FALSE(round.Options().canSideShow);
}

TEST(ThreeCardRound, TheLastPlayerWithChipsAnswersAnAllInOnce) {
  auto round = TeenPatti({1100, 9000});
  ASSERT_TRUE(round.Play(Tp::ALLIN, 1000));
  // Seat 0 has put in its last 1,000, so seat 1 can match it or ask for a show, but has nobody
  // left to raise against.
  EXPECT_EQ(round.Options(), (ThreeCardOptions{.bet = 1000, .canBet = true, .canShow = true}));
  ASSERT_TRUE(round.Play(Tp::CHAAL, 1000));
  ASSERT_TRUE(round.IsShowdown());
  EXPECT_EQ(round.PayOut(), (Payout{{{0, 2200}}}));
}

TEST(ThreeCardRound, PokerPattiRaisesFreelyBetweenItsBounds) {
  auto round = TeenPatti({5100, 9000, 1000}, {.table_type = TableType::POKER_PATTI});
  // The first amount is one below the minimum of 200, the second one above the 5,000 that seat 0
  // has left after the boot.
  for (int64_t amount : {199, 5001}) EXPECT_FALSE(round.Play(Tp::RAISE, amount));
  round.See(0);
  ASSERT_TRUE(round.Play(Tp::RAISE, 851));
  // A blind player owes half of the seen 851, which is 425.5 and is rounded up.
  EXPECT_EQ(round.Options().bet, 426);
  ASSERT_TRUE(round.Play(Tp::CHAAL, 426));
  EXPECT_EQ(round.Options().minRaise, 0) << "the client's slider would end at 810, below the minimum of 852";
}

PokerRound Poker(const std::vector<int64_t>& chips) {
  const Cards hands = CardsFrom("As Ah Ks Kh Qs Qh");
  // Each seat takes two cards in turn, aces for seat 0, then kings and queens, so there must be no
  // more than three stacks. The board improves none of these pairs.
  Cards deck(hands.begin(), hands.begin() + 2 * std::ssize(chips));
  for (Card card : CardsFrom("2c 7d 9c 3d Jc")) deck.push_back(card);
  return PokerRound(Stacks(chips), 100, Deck(deck));
}

TEST(PokerRound, HeadsUpTheDealerActsFirstOnlyBeforeTheFlopAndTheBigBlindKeepsItsOption) {
  auto round = Poker({1000, 1000});
  EXPECT_EQ(round.SmallBlind().seat, 1);
  // Play returns the player who has just acted, or null when the move is refused.
  EXPECT_EQ(round.Play(Pk::CALL, 50)->seat, 1);
  EXPECT_TRUE(round.Options().can_raise);
  EXPECT_EQ(round.Play(Pk::CHECK, 0)->seat, 0);
  for (size_t dealt : {3, 1, 1}) {
    // Nobody is on turn between streets; DealStreet has to be called before play can go on.
    ASSERT_EQ(round.OnTurn(), nullptr);
    EXPECT_EQ(round.DealStreet().size(), dealt);
    EXPECT_EQ(round.Play(Pk::CHECK, 0)->seat, 0);
    EXPECT_EQ(round.Play(Pk::CHECK, 0)->seat, 1);
  }
  ASSERT_TRUE(round.IsShowdown());
  EXPECT_EQ(round.PayOut(), (Payout{{{0, 200}}}));
}

TEST(PokerRound, ARaiseIsAtLeastTheLastOneAndAShortAllInReopensNothing) {
  auto round = Poker({550, 5000, 5000});
  EXPECT_FALSE(round.Play(Pk::CHECK, 0));
  EXPECT_FALSE(round.Play(Pk::RAISE, 199));
  // Seat 2 opens with 400, a raise of 300 over the big blind. Seat 0 can't make another 300 and
  // goes all in for a total of 550, which is 150 more. Seat 1 may still raise, by at least 300 on
  // top of its call of 450, but seat 2 has acted already and may just call the 150.
  ASSERT_TRUE(round.Play(Pk::RAISE, 400));
  EXPECT_FALSE(round.Options().can_raise);
  ASSERT_TRUE(round.Play(Pk::ALLIN, 500));
  EXPECT_EQ(round.Options().raised_min_bet, 450 + 300);
  ASSERT_TRUE(round.Play(Pk::CALL, 450));
  EXPECT_EQ(round.Options().call_bet, 150);
  EXPECT_FALSE(round.Options().can_raise);
  EXPECT_FALSE(round.Options().can_allin);
}

TEST(PokerRound, AllInsRunTheBoardOutIntoSidePots) {
  auto round = Poker({500, 2000, 5000});
  for (int64_t amount : {5000, 450, 1900}) ASSERT_TRUE(round.Play(Pk::ALLIN, amount));
  while (!round.IsOver()) {
    ASSERT_EQ(round.OnTurn(), nullptr);
    round.DealStreet();
  }
  // The main pot is 500 from each of three and the side pot 1,500 from each of two. The 3,000 that
  // seat 2 bet beyond seat 1's stack comes back to it.
  EXPECT_EQ(round.PayOut(), (Payout{{{0, 1500}}, {{1, 3000}}}));
  EXPECT_EQ(round.At(2).chips, 3000);
}

}  // namespace
}  // namespace velmora::house
