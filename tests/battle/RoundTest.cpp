/*
 * Follows a battle through its rounds as the server tells it: the countdown, the deal, the turns,
 * the settling of the pots, and snapshots that arrive in between. The tests push messages by
 * opcode and read the table's two lines, the pots and the seats after each. Time moves as the
 * tests pass it, and `Receive` itself uses up 60 ms, so the order and the length of the steps
 * decide what is on show. Malformed messages, tips, chat and gifts are covered at the end.
 */
#include "ScriptedBattle.h"
#include "core/config/AppPrefs.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BattleRound : public ScriptedBattle {
 protected:
  /// Each pot's amount, with a star while it is played for; "-" for a hidden one.
  static std::string Pots() {
    std::string row;
    for (const Button& pot : Table().potView.pots)
      row += !pot.IsVisible() ? "- " : pot.Text() + (pot.IsSelected() ? "* " : " ");
    return row;
  }

  // Bela wins 500, the local player wins nothing but has a hand to show, and "gone" sits at no
  // seat. Of the pots, the fourth alone is in play, and the first two are left out. `nextRound`
  // counts from 0, so 3 goes with the fourth pot.
  static std::string RoundOver(int nextRound) {
    return fmt::format(R"({{"next_round_no":{},{},"pots":{{"3":{{"state":2}},"4":{{"amount":1000,"state":1}}}},)"
                       R"("pot_winner_data":[{{"winners_list":{{"b":{{"c_won":500}},"gone":{{"c_won":1}},)"
                       R"("me":{{"c_won":0,"winner_card_hand":"Trail"}}}}}}]}})",
                       nextRound, kSeats);
  }
};

// Walks through the stages before play in the order in which the server sends them, with a player
// leaving and coming back on the way.
TEST_F(BattleRound, TheTableCountsDownToTheDealAndThenToTheFirstTurn) {
  Enter("", 0);
  EXPECT_EQ(Lines(), "Waiting for other players|");
  // About 4.44 s are left when the line is read, and the countdown drops the fraction.
  Receive(601, fmt::format(R"({{"round_start_time":{},{}}})", In(4500ms), Players(1)));
  EXPECT_EQ(Lines(), "Game Starting in 4|");
  // The seat comes without a player id, which empties it.
  Receive(511,
          fmt::format(R"({{"player_data":{{{}}},"seat_models":{{"3":{{"seat_no":3}}}}}})", Player("d", "Dev", 3, 1)));
  Receive(600, R"({"player_data":{}})");
  EXPECT_EQ(Lines(), "Waiting for other players|Dev has left table");
  EXPECT_TRUE(Seat(3).emptyIcon.IsVisible());

  Receive(510, fmt::format(R"({{"player_data":{{{}}},{}}})", Player("d", "Dev", 3, 1), kSeats));
  // The start is already past after the second that follows, so the line has to say so instead of
  // counting below zero.
  Receive(601, fmt::format(R"({{"round_start_time":{},{}}})", In(900ms), Players(1)));
  Pass(1s);
  EXPECT_EQ(Lines(), "Game Starting Now|Dev has joined table");
  // This opcode counts by itself. A body that is not JSON shows that nobody parses it.
  Receive(602, "not read");
  EXPECT_TRUE(player.Shows("Collecting bets"));
  // Tipping stays shut from the collecting of the bets until the cards are dealt.
  EXPECT_FALSE(player.CanTap("tipButton"));

  Receive(603, fmt::format(R"({{"cards":[1,2,3,4,5,6],"turn_start_time":{},"dealer_id":"c",{},{}}})", In(9500ms),
                           Players(), kPots));
  EXPECT_EQ(Lines(), "Round Starting in 9|Arrange Your Cards...");
  EXPECT_EQ(Pots(), "1,000* 1,000 1,000 1,000 ");
  EXPECT_THAT(Mine().myCards.Cards(), ElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_TRUE(Seat(2).dealerIcon.IsVisible());
  EXPECT_TRUE(player.CanTap("tipButton"));
  EXPECT_EQ(AppPrefs::GetString("vm.match_id"), "b1");
  // Less than half a second is left of the 9.5 s, and the countdown has given way to the call to
  // battle.
  Pass(9s);
  EXPECT_TRUE(player.Shows("Let's Battle"));
}

// Before the deal, the rules use the room where the hand will lie. Once there are cards, the same
// button opens the separate page instead, so the two must not be mixed up.
TEST_F(BattleRound, TheRulesLieAtTheFootOfTheTableUntilTheHandIsDealtThere) {
  Enter("", 0);
  const auto& rules = Table().teenpattiHowToPlay;
  const auto& page = Scene().tableController.popupView.HowToPlayPopup;
  Pass(400ms);
  EXPECT_TRUE(player.Shows("The deal"));
  player.Tap("nextRuleBtn");
  EXPECT_TRUE(player.Shows("Arranging"));
  // The back key and the close button both have to put the rules away, and the help button brings
  // them back in between.
  player.Key("back");
  Pass(400ms);
  EXPECT_FALSE(rules.IsVisible());
  player.Tap("OnHowToPlayClick");
  player.Tap("closeRulesBtn");
  Pass(400ms);
  EXPECT_FALSE(rules.IsVisible());
  EXPECT_FALSE(page.IsVisible());

  // Opened on purpose just before the deal, to see that the arriving cards push the rules aside.
  player.Tap("OnHowToPlayClick");
  Receive(603, fmt::format(R"({{"cards":[1,2,3],"turn_start_time":{},{},{}}})", In(9s), Players(), kPots));
  EXPECT_FALSE(rules.IsVisible());
  player.Tap("OnHowToPlayClick");
  Pass(400ms);
  EXPECT_TRUE(page.IsVisible());
  EXPECT_FALSE(rules.IsVisible());

  // Back at a table in play, the hand keeps its place.
  Receive(500, Snapshot());
  EXPECT_FALSE(rules.IsVisible());
}

// A `last_s_no` of -1 means that nobody played before this turn, which reads as a new round. With
// a seat there, the line names the hand if the message does, and otherwise just says that the turn
// has moved.
TEST_F(BattleRound, TurnsMoveTheRingAndShowWhatWasPlayed) {
  Enter();
  Receive(701, fmt::format(R"({{"last_s_no":-1,"curr_s_no":2,"turn_time":{}}})", In(20s)));
  EXPECT_EQ(Lines(), "|new round started");
  Receive(701, fmt::format(R"({{"last_s_no":2,"curr_s_no":3,"turn_time":{},"last_cards":[5,18,30]}})", In(20s)));
  EXPECT_EQ(Lines(), "|Other player turn");
  EXPECT_THAT(Seat(2).cardView.Places(), ElementsAre(5, 18, 30));
  EXPECT_FALSE(Seat(2).timerImage.IsVisible());
  EXPECT_TRUE(Seat(3).timerImage.IsVisible());

  // A deadline that our clock has passed already still leaves the turn open.
  Receive(702, R"({"last_s_no":3,"curr_s_no":0,"turn_time":1,"last_cards":[6,19,31],"last_hand":"Pair"})");
  EXPECT_EQ(Lines(), "|Dev played a Pair");
  for (const std::string place : {"#0", "#1", "#2"}) Move("myCards" + place, "turnCards" + place);
  player.Tap("goBtn");

  MyTurn(3);
  // Seat 1 is named with 20 s to go, yet no ring shows in round 3, and Go closes for the local
  // player.
  Receive(701, fmt::format(R"({{"last_s_no":-1,"curr_s_no":1,"turn_time":{},"curr_round_no":3}})", In(20s)));
  EXPECT_FALSE(player.CanTap("goBtn"));
  EXPECT_FALSE(Seat(0).timerImage.IsVisible());
  EXPECT_FALSE(Seat(1).timerImage.IsVisible());
}

// The end of a round comes in steps, and each check falls between two of them: crowns and flying
// chips at once, the new pots by 3.2 s, and the cards cleared within 0.3 s after that.
TEST_F(BattleRound, ARoundEndsWithCrownsThenPotsThenTheLastCardsMoveUp) {
  Enter(fmt::format(R"("my_cards_data":{{"cards":[4,5,6],"played_cards":[1,14,27]}},)"
                    R"("cards_data":{{"1":{{"played_cards":[7,8,9]}}}},{})",
                    kPots));
  Receive(605, RoundOver(3));
  EXPECT_EQ(Lines(), "Round Over|Bela Asha won this round");
  // Being on the winners' list earns the crown, even with nothing won.
  EXPECT_TRUE(Seat(0).winStatePanel.IsVisible() && Seat(1).winStatePanel.IsVisible());
  EXPECT_TRUE(player.Shows("Trail"));
  // Just Bela's 500 flies: the local player won 0, and "gone" has no seat to fly to.
  EXPECT_EQ(Scene().seatController.battleSeatsParentView.flights.Count(), 1);
  // The pots must not change while the crowns are still up.
  EXPECT_EQ(Pots(), "1,000* 1,000 1,000 1,000 ");

  Pass(3200ms);
  EXPECT_EQ(Pots(), "- - - 1,000* ");
  EXPECT_THAT(Seat(1).cardView.Cards(), ElementsAre(7, 8, 9));
  Pass(300ms);
  EXPECT_EQ(Table().notification1Text.Text(), "starting new round");
  EXPECT_THAT(Seat(1).cardView.Cards(), IsEmpty());
  // Exactly three cards were left in the hand, so they move into the slots without a tap.
  EXPECT_THAT(Mine().turnCards.Places(), ElementsAre(4, 5, 6));
  EXPECT_THAT(Mine().myCards.Cards(), IsEmpty());
}

// Whoever joins between rounds gets the result without the wait for the crowns. Six cards are left
// here, so none moves up, and the slots must be free again for the player to fill.
TEST_F(BattleRound, ASnapshotBetweenRoundsReplaysTheEndWithoutCrowns) {
  Enter();
  Receive(500, Snapshot(R"("my_cards_data":{"cards":[4,5,6,7,8,9],"played_cards":[1,14,27]},"round_over_data":)" +
                        RoundOver(2)));
  EXPECT_EQ(Lines(), "Round Over|Bela Asha won this round");
  EXPECT_FALSE(Seat(1).winStatePanel.IsVisible());
  Pass(200ms);
  EXPECT_THAT(Mine().turnCards.Cards(), IsEmpty());
  Move("myCards#0", "turnCards#0");
  EXPECT_THAT(Mine().turnCards.Cards(), ElementsAre(4));
}

// The settlement begun by the first message would clear cards and move pots seconds later. The
// snapshot has to cancel it, which is why five seconds pass before the checks.
TEST_F(BattleRound, ASecondSnapshotReusesTheSeatsAndOutranksARunningSettlement) {
  Enter(R"("cards_data":{"1":{"played_cards":[7,8,9]}})");
  // Kept across the snapshot to prove that the seat is the same object, moved to its new place by
  // another seat offset and not built anew.
  const Battle::BattleSeatView* first = &Seat(0);
  EXPECT_EQ(first->GetPlace(), QPointF(0.5, 0.1));
  Receive(605, RoundOver(1));
  Receive(500,
          Snapshot(fmt::format(R"("my_cards_data":{{"cards":[4,5,6,7]}},"turn_cards":[1,-1,2],"turn_user_id":"me",)"
                               R"("tp_my_turn_data":{{"last_s_no":-1,"turn_time":{}}})",
                               In(20s)),
                   3, -1));
  Pass(5s);
  EXPECT_EQ(&Seat(0), first);
  EXPECT_EQ(first->GetPlace(), QPointF(0.2, 0.33));
  // The second snapshot says nothing of Bela's cards, so the old ones must go.
  EXPECT_THAT(Seat(1).cardView.Cards(), IsEmpty());
  EXPECT_THAT(Mine().turnCards.Places(), ElementsAre(1, -1, 2));
  EXPECT_TRUE(player.CanTap("goBtn"));
}

// One bad entry must not cost the good ones beside it. The pot key 4294967298 is 2 to the power of
// 32 plus 2, and would pass for pot 2 if it were cut to 32 bits; that pot stays hidden. The amount
// 150,560 shows as 150.5 K, as the rest is dropped and not rounded.
TEST_F(BattleRound, BadPotsSeatsAndCardListsAreSkippedOneByOne) {
  Enter(
      R"("pots":{"0":{},"5":{},"x":{},"4294967298":{},"1":{"amount":7},"3":{"amount":150560,"state":1}},)"
      R"("cards_data":{"9":{"played_cards":[1,2,3]},"":{},"1":{"played_cards":[7,8]},"2":{"played_cards":[0,8,53]}})");
  EXPECT_EQ(Pots(), "7 - 150.5 K* - ");
  // A list of two cards is refused whole, while in a list of three just the bad numbers become
  // gaps.
  EXPECT_THAT(Seat(1).cardView.Cards(), IsEmpty());
  EXPECT_THAT(Seat(2).cardView.Places(), ElementsAre(-1, 8, -1));

  // Seats that do not exist, a body broken off after its first brace, and null or misnamed seats.
  // The one usable entry of the 510 message empties seat 1.
  Receive(701, R"({"last_s_no":7,"curr_s_no":-4,"last_cards":[1,2,3]})");
  Receive(603, "{");
  Receive(510, R"({"seat_models":{"four":{},"4":{},"2":null,"1":{"seat_no":1}}})");
  Receive(605, R"({"next_round_no":1,"seat_models":{"0":{"seat_no":12},"1":null,"2":{"seat_no":2}}})");
  Pass(3s);
  EXPECT_TRUE(Seat(1).emptyIcon.IsVisible());
  EXPECT_EQ(Seat(2).titleText.Text(), "Chetan");
  EXPECT_THAT(Seat(2).cardView.Cards(), IsEmpty());
}

// These messages are not particular to battles, so what matters here is that they find the right
// battle seat.
TEST_F(BattleRound, TipsChatAndGiftsReachTheBattleSeats) {
  Enter();
  player.Tap("tipButton");
  EXPECT_THAT(server.Sent(130), ElementsAre(""));
  // The snapshot gave 98,900 chips, and the tip of 10 comes off without an answer from the server.
  EXPECT_EQ(CustomGameManager::Instance().CurrentChips(), 98'890);
  Receive(641, R"({"sender_name":"Chandrashekharan"})");
  // The name is cut after eleven letters.
  EXPECT_EQ(Table().dealer.tipText.Text(), "Thank you Chandrashek");

  Receive(660, R"({"sId":"b","toAll":true,"msg":"Hello"})");
  Receive(660, R"({"sId":"me","toAll":true,"msg":"Namaste"})");
  EXPECT_EQ(Seat(1).chatPanel.Text(), "Hello");
  // Each bubble has its own time: Bela's is about 3.12 s old by now and gone, while the local
  // player's, 60 ms younger, still shows.
  Pass(3s);
  EXPECT_FALSE(Seat(1).chatPanel.IsVisible());
  EXPECT_TRUE(Seat(0).chatPanel.IsVisible());

  Pass(1s);
  player.Tap("OnGiftButtonClicked#2");
  player.Tap("SetItemButton#1");
  player.Tap("sendGiftButton");
  EXPECT_THAT(server.Sent(140), ElementsAre(R"({"receiver_player_id":"c","send_to_all":false,"gift_id":1})"));
  // The balance in this message replaces the one kept here. The unknown receiver is skipped, and
  // Chetan still gets the gift.
  Receive(650, R"({"c_chips":500,"gift_received_data":)"
               R"({"sender_player_id":"me","receivers_player_id":["gone","c"],"gift_id":1}})");
  Pass(2s);
  EXPECT_EQ(Seat(2).giftAnchor.Picture(), "☕");
  EXPECT_EQ(CustomGameManager::Instance().CurrentChips(), 500);
}

}  // namespace
}  // namespace velmora
