/*
 * Plays with the local player's cards: sorting them, swapping them between the hand and the three
 * turn slots, and playing the slots with Go. Each test deals through `Enter`, taps places, and
 * compares what the server was sent, 400 for an arrangement and 200 for a play, with what the
 * table shows. An empty place reads as -1. A played slot is locked, while an unplayed one can
 * still be swapped.
 */
#include "ScriptedBattle.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using BattleHand = ScriptedBattle;

// Cards whose numbers differ by 13 share a rank, and 13 and 26 are aces. So 1 and 14 tie for the
// last place and keep their order. The second tap changes nothing and sends nothing.
TEST_F(BattleHand, SortPutsAcesFirstKeepsEqualRanksInOrderAndReportsOnlyAChange) {
  Enter(R"("my_cards_data":{"cards":[1,14,13,26,2]})");
  player.Tap("OnSortClick");
  player.Tap("OnSortClick");
  EXPECT_THAT(server.Sent(400), ElementsAre(R"({"my_cards":[13,26,2,1,14],"turn_cards":[-1,-1,-1]})"));
}

// The first tap picks a place and the second swaps the two. The hand is reported without its gaps,
// the slots with theirs. Swapping two empty places sends nothing, but tapping one place twice
// repeats the last report, which makes four in all.
TEST_F(BattleHand, TwoTapsSwapTwoPlacesAndReportTheArrangement) {
  Enter(R"("my_cards_data":{"cards":[1,2,3,4,5,6]})");
  Move("myCards#0", "turnCards#1");
  Move("turnCards#1", "myCards#5");
  Move("myCards#0", "turnCards#0");  // Both empty.
  Move("myCards#0", "myCards#2");    // From the empty one.
  Move("myCards#1", "myCards#1");
  EXPECT_THAT(server.Sent(400), ElementsAre(R"({"my_cards":[2,3,4,5,6],"turn_cards":[-1,1,-1]})",
                                            R"({"my_cards":[2,3,4,5,1],"turn_cards":[-1,6,-1]})",
                                            R"({"my_cards":[3,2,4,5,1],"turn_cards":[-1,6,-1]})",
                                            R"({"my_cards":[3,2,4,5,1],"turn_cards":[-1,6,-1]})"));
}

TEST_F(BattleHand, GoPlaysExactlyThreeCardsAndLocksThem) {
  Enter(R"("my_cards_data":{"cards":[1,2,3,4,5,6,7]},"turn_cards":[20,-1,21])");
  EXPECT_FALSE(player.CanTap("goBtn"));
  MyTurn();
  // The middle slot is still empty, so the tap must send nothing.
  player.Tap("goBtn");
  EXPECT_THAT(server.Sent(200), IsEmpty());

  Move("myCards#0", "myCards#1");
  EXPECT_FALSE(player.CanTap("goBtn"));
  Move("myCards#3", "turnCards#1");
  player.Tap("goBtn");
  EXPECT_THAT(server.Sent(200), ElementsAre(R"({"cards":[20,4,21]})"));
  // The gap that card 4 left has closed up.
  EXPECT_THAT(Mine().myCards.Places(), ElementsAre(2, 1, 3, 5, 6, 7, -1, -1, -1, -1, -1, -1));
  EXPECT_FALSE(player.CanTap("goBtn"));
  EXPECT_FALSE(Seat(0).timerImage.IsVisible());

  server.ClearRecords();
  // Taps on the locked slot are ignored, so the two taps on the hand pair up with each other and
  // swap 2 and 1. Hence a single report.
  Move("turnCards#0", "myCards#0");
  Move("turnCards#0", "myCards#1");
  EXPECT_THAT(server.Sent(400), ElementsAre(R"({"my_cards":[1,2,3,5,6,7],"turn_cards":[20,4,21]})"));
}

// The client does not play by itself when its deadline passes; Go stays open until the server
// moves the turn on. That message also drops the slot picked earlier, or the tap on the hand would
// swap a played card back.
TEST_F(BattleHand, ASlotPickedBeforeTheTimeRanOutGivesNoPlayedCardBack) {
  Enter(R"("my_cards_data":{"cards":[1,2,3,4,5,6]},"turn_cards":[20,21,22])");
  MyTurn(0, 2s);
  player.Tap("turnCards#0");
  Pass(3s);
  EXPECT_TRUE(player.CanTap("goBtn"));
  EXPECT_THAT(server.Sent(200), IsEmpty());

  Receive(701, R"({"last_s_no":0,"curr_s_no":-1,"last_hand":"Pure Sequence"})");
  player.Tap("myCards#0");
  EXPECT_THAT(Mine().turnCards.Places(), ElementsAre(20, 21, 22));
  EXPECT_EQ(Lines(), "|Asha played a Pure Sequence");
  EXPECT_FALSE(player.CanTap("goBtn"));
}

// Sorting turns the hand 20, 2, 3 into 20, 3, 2, so the second swap puts 20 into the middle slot.
TEST_F(BattleHand, NeitherARejoinNorSortingTheLastThreeCardsLocksUnplayedSlots) {
  Enter(R"("my_cards_data":{"cards":[1,2,3]},"turn_cards":[20,21,22])");
  Move("turnCards#0", "myCards#0");
  player.Tap("OnSortClick");
  Move("turnCards#1", "myCards#0");
  EXPECT_THAT(Mine().turnCards.Places(), ElementsAre(1, 20, 22));
}

// The cases run on one table, so slots that a message leaves alone keep the cards of the case
// before. A played list of two cards is passed over, and the hand then comes out empty. Numbers
// outside 1 to 52 leave a gap in the slots but are skipped in the hand, which stops at twelve
// cards.
TEST_F(BattleHand, TheServersWordReplacesTheCardsAndBadOnesAreSkipped) {
  Enter();
  const struct {
    const char* body;
    Cards turnCards;
    Cards hand;
  } cases[] = {
      {R"({"played_cards":[1,2,3],"cards":[4,5,6]})", {1, 2, 3}, {4, 5, 6}},
      {R"({"played_cards":[7,8],"cards":[4,5]})", {1, 2, 3}, {}},
      {R"({"played_cards":[0,53,9],"cards":[4,-7,99,5]})", {-1, -1, 9}, {4, 5}},
      {R"({"cards":[1,2,3,4,5,6,7,8,9,10,11,12,13,14]})", {-1, -1, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
  };
  for (const auto& [body, turnCards, hand] : cases) {
    Receive(1600, body);
    EXPECT_EQ(Mine().turnCards.Places(), turnCards) << body;
    EXPECT_EQ(Mine().myCards.Cards(), hand) << body;
  }
}

}  // namespace
}  // namespace velmora
