/*
 * Plays the two mini games with a seeded Random, so that each run sees the same cards, and checks
 * every reply against the rules. The test holds the wallet and passes it to Play, which reports
 * the new balance in c_chips. What lasts between calls is in the game objects: the card HighLow
 * has shown, and the jackpots of the SlotMachine. Each game also gets requests it must refuse,
 * which may change neither the balance nor that state.
 */
#include <gtest/gtest.h>

#include <set>

#include "house/rules/HighLow.h"
#include "house/rules/SlotMachine.h"

namespace velmora::house {
namespace {

TEST(HighLow, JudgesEachGuessAgainstTheCardItShowedAndATieLoses) {
  Random random(1);
  HighLow game;
  int64_t wallet = 1'000'000;
  // An empty request places no bet; it gets the first card to guess against.
  int shown = game.Play({}, wallet, random).left_card;
  int ties = 0;
  for (int i = 0; i < 5000; ++i) {
    // With ranks from 1 to 13, a 6 has seven ranks above it and five below, so high is better; a 7
    // has six on each side.
    const bool high = shown < 7;  // The best guess there is.
    const auto reply = game.Play({1, shown, 100, HighLowBetDecision(high)}, wallet, random);
    ASSERT_EQ(reply.win, high ? reply.right_card > shown : reply.right_card < shown);
    ASSERT_EQ(reply.c_chips, reply.win ? wallet + reply.amount : wallet - 100);
    ties += reply.right_card == shown;
    wallet = reply.c_chips;
    shown = reply.left_card;
  }
  EXPECT_GT(ties, 0);
  // The margin of 20,000 over 5,000 rounds allows an average drift of 4 chips for each stake of
  // 100.
  EXPECT_NEAR(wallet, 1'000'000, 20'000) << "playing well must not mint chips";
}

TEST(HighLow, RefusesAForgedCardOrStake) {
  Random random(1);
  HighLow game;
  const int shown = game.Play({}, 600, random).left_card;
  const auto high = HighLowBetDecision::HIGH;
  // Each request spoils one field of a good one. The stake of 1,000 is also more than the wallet
  // of 600.
  const HighLowRequest requests[] = {{1, shown % 13 + 1, 100, high}, {1, shown, -100, high},
                                     {1, shown, 101, high},          {1, shown, 1000, high},
                                     {2, shown, 100, high},          {1, shown, 100, HighLowBetDecision(7)}};
  for (const HighLowRequest& request : requests) {
    const HighLowResponse reply = game.Play(request, 600, random);
    // The same card stays on show after a refusal, so the next request is judged against it too;
    // -1 means that no second card was drawn.
    EXPECT_EQ(std::tuple(reply.c_chips, reply.left_card, reply.right_card), std::tuple(600, shown, -1));
  }
  EXPECT_FALSE(game.Play({}, 99, random).can_play);
}

TEST(SlotMachine, StakesFeedTheJackpotUntilThreeCrownsTakeIt) {
  Random random(1);
  SlotMachine machine;
  const auto jackpot = [&] { return machine.Jackpots().jackpot_models[1].current_value; };
  const int64_t floor = jackpot();
  int jackpotsWon = 0;
  for (int i = 0; i < 3000; ++i) {
    const int64_t before = jackpot();
    const auto [result, wonJackpot] = machine.Play({2, 1000}, 5000, random);
    ASSERT_EQ(result.c_chips, 4000 + result.reward);
    // Two equal cards are enough for a reward: a set of the three then has fewer than three
    // members.
    ASSERT_EQ(result.reward > 0, std::set(result.cards.begin(), result.cards.end()).size() < 3);
    ASSERT_EQ(result.error_code, result.reward > 0 ? SlotErrorCode::WIN : SlotErrorCode::LOOSE);
    ASSERT_EQ(wonJackpot, result.cards == std::vector({8, 8, 8}));
    // The winning stake goes into the jackpot before it is paid out, hence before + 1000, and the
    // jackpot then starts again from its floor.
    if (wonJackpot) ASSERT_EQ(std::pair(result.reward, jackpot()), std::pair(before + 1000, floor));
    if (result.reward == 0) ASSERT_EQ(jackpot(), before + 1000);
    jackpotsWon += wonJackpot;
  }
  EXPECT_GT(jackpotsWon, 0);
}

TEST(SlotMachine, RefusesAStakeThatIsNotTheJackpotsOrNotCovered) {
  Random random(1);
  SlotMachine machine;
  for (const SlotRequestModel& request : {SlotRequestModel{3, 100}, {1, -100}, {9, 100}, {3, 10'000}}) {
    const SlotModel result = machine.Play(request, 5000, random).result;
    EXPECT_EQ(result.error_code, SlotErrorCode::NOT_ENOUGH_COINS);
    EXPECT_EQ(result.c_chips, 5000);
    EXPECT_EQ(result.cards.size(), 3u);
  }
  // A machine that has refused everything must look like a new one, so no refused stake may have
  // fed a jackpot.
  EXPECT_EQ(ToJson(machine.Jackpots()), ToJson(SlotMachine().Jackpots()));
}

}  // namespace
}  // namespace velmora::house
