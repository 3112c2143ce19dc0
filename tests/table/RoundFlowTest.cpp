/*
 * Plays whole rounds at a scripted table, from the boot or blinds through the deal and the turns
 * to the payment of the pot. The tests send server messages in quick succession, often in the
 * middle of an animation, and then step the clock to see when each takes effect. Turns and results
 * that arrive during the deal have to wait for its end, and a ready message has to wait while a
 * pot is being paid. Tests that call SitDown and StartRound go through the deal, while those that
 * enter with playing players start in mid-hand.
 */
#include "table/SeatsFixture.h"

namespace velmora {
namespace {

using enum PlayerState;
using testing::ElementsAre;
using testing::IsEmpty;

class RoundFlow : public SeatsFixture {
 protected:
  void SitDown(TableType type = TableType::NORMAL) {
    Enter({.type = type, .state = GameState::WAITING, .players = Everybody(SITTING)});
  }
  // The pot of 300 is three boots of 100. The blinds are sent for each table type, but only the
  // poker test sees them fly: 50 from seat 0 and 100 from seat 2.
  void StartRound() {
    Receive(603, R"({"game_state":3,"amount_in_pot":300,"sb_player_id":"Ravi","sb_amount":50,)"
                 R"("bb_player_id":"me","bb_amount":100,)" +
                     PlayerList(Everybody(PLAYING)) + "}");
  }
  // Both arguments are the bare insides of a JSON array and a JSON object, so several entries are
  // joined with commas by the caller. Ravi's balance of 5600 is sent whoever wins.
  void EndRound(const std::string& pots, const std::string& hands = "") {
    Receive(604, R"({"game_state":4,"total_pot_amount":1000,"pot_winner_data":[)" + pots + R"(],"cards_data_list":{)" +
                     hands + "}," + PlayerList({ravi.With(5600)}) + "}");
  }
  void GetReady() { Receive(601, R"({"game_state":1,)" + PlayerList(Everybody(SITTING)) + "}"); }
  static bool BarIsOpen() { return Scene().teenPattiActionView.playStatePanel.IsVisible(); }

  const std::string raviWins = R"({"winners_list":{"Ravi":{"c_won":1000}}})";
};

TEST_F(RoundFlow, CollectsTheBootThenDealsThenOpensTheFirstTurn) {
  SitDown();
  StartRound();
  Receive(702, MyTurn());
  EXPECT_THAT(InTheAir(), ElementsAre("seat0>pot:100", "seat2>pot:100", "seat3>pot:100"));
  // Steps through one deal. The pot still reads 0 after 1.4 s and has its 300 by 2.75 s, when nine
  // cards, three for each of three players, are in the air. The turn that came at the start opens
  // the bar between 3.69 s and 3.81 s.
  Pass(1400ms);
  EXPECT_EQ(Pot(), "0");
  Pass(1350ms);
  EXPECT_EQ(Pot(), "300");
  EXPECT_EQ(InTheAir("card").size(), 9);
  Pass(940ms);
  EXPECT_FALSE(BarIsOpen());
  EXPECT_FALSE(MyHand().myPlayState.IsVisible());
  Pass(120ms);
  EXPECT_TRUE(BarIsOpen());
  EXPECT_TRUE(player.Shows("BLIND"));
  player.Tap("seeCardsBtn");
  EXPECT_THAT(server.Sent(110), ElementsAre(""));
}

TEST_F(RoundFlow, ParkedTurnsKeepTheirOrder) {
  SitDown();
  StartRound();
  Receive(702, MyTurn(ravi.As(PACKED)));
  // Comes second and must be applied second. In the reverse order the bar would end up open and
  // the pot would read 300, the default of Turn, instead of 400.
  Receive(701, Turn(me, tara.seat, 100, 400));
  Pass(5s);
  EXPECT_FALSE(BarIsOpen());
  EXPECT_TRUE(Seat(ravi).packStatepanel.IsVisible());
  EXPECT_TRUE(Seat(tara).timerImage.IsVisible());
  EXPECT_FALSE(Seat(me).timerImage.IsVisible());
  EXPECT_EQ(Pot(), "400");
}

TEST_F(RoundFlow, ARefusedStandUpKeepsTheParkedTurn) {
  SitDown();
  StartRound();
  Receive(702, MyTurn());
  // Carries an error, so the player is still seated and the waiting turn must survive.
  Receive(522, R"({"error_code":7})");
  Pass(5s);
  EXPECT_TRUE(BarIsOpen());
}

TEST_F(RoundFlow, StandingUpDuringTheDealDropsOnlyTheOwnTurn) {
  SitDown();
  StartRound();
  Receive(702, MyTurn(ravi.As(PACKED)));
  Receive(701, Turn(me, tara.seat, 100, 400));
  // Seat 2 comes back empty and the player has seat -1. Only the 702 loses its purpose by this.
  // The 701 after it still has to give Tara the clock and raise the pot to 400.
  Receive(522,
          R"({"seat_update_data":{"seat_model_list":{"2":{"seat_no":2}},)" + PlayerList({{"me", -1, STANDING}}) + "}}");
  Pass(5s);
  EXPECT_FALSE(BarIsOpen() || Seats().IsPlayerSitting());
  EXPECT_TRUE(Seat(tara).timerImage.IsVisible());
  EXPECT_EQ(Pot(), "400");
}

TEST_F(RoundFlow, ARoundThatEndsDuringItsDealIsPaidAfterItAndLeavesNothingBehind) {
  SitDown();
  StartRound();
  // Four messages arrive before the deal is over: a turn, two results and the ready message. The
  // turn is outdated by the end of the round, so Tara's clock must not appear once the deal is
  // done.
  Receive(701, Turn({}, tara.seat));
  EndRound(R"({"winners_list":{"Tara":{"c_won":1000}}})");
  // Of two results that wait together, the later one counts: Ravi is shown as the winner and Tara
  // isn't.
  EndRound(raviWins);
  GetReady();
  Pass(4s);
  EXPECT_FALSE(Seat(tara).timerImage.IsVisible());
  EXPECT_FALSE(Seat(ravi).winStatePanel.IsVisible());
  Pass(2s);
  EXPECT_TRUE(Seat(ravi).winStatePanel.IsVisible());
  EXPECT_FALSE(Seat(tara).winStatePanel.IsVisible());
  Pass(2s);
  EXPECT_FALSE(Seat(ravi).winStatePanel.IsVisible());

  StartRound();
  // Just the three new boots are in the air, so no chips of the last payment are left over. The
  // turn that follows shows that the new deal still holds back and releases messages as the first
  // did.
  EXPECT_EQ(InTheAir().size(), 3);
  Receive(702, MyTurn());
  Pass(5s);
  EXPECT_TRUE(BarIsOpen());
  EXPECT_FALSE(Seat(tara).timerImage.IsVisible());
}

TEST_F(RoundFlow, ThePotRunsDownAsItIsPaidAndTheNextRoundWaitsForThat) {
  Enter({.players = Everybody(PLAYING)});
  // Two pots with one winner each. Their shares, 600 and 400, add up to the total of 1000 that
  // EndRound sends.
  EndRound(R"({"winners_list":{"Ravi":{"c_won":600}}},{"winners_list":{"me":{"c_won":400}}})",
           R"("Ravi":{"cards_id_list":[13,26,39],"best_hand_info":"Trail"},)"
           R"("me":{"cards_id_list":[1,14,5],"best_hand_info":"Pair"})");
  GetReady();
  EXPECT_TRUE(player.Shows("Trail"));
  EXPECT_THAT(Faces(MyHand().cardView.userCards), ElementsAre(1, 14, 5));
  EXPECT_EQ(Pot(), "1,000");
  // The pot is lowered share by share as the chips leave: 1,000 less 600 is 400 at 1.7 s, and 400
  // less 400 is 0 at 2.2 s. The ready message is already there, but the hands and the second
  // winner's panel stay until between 3.5 s and 3.8 s.
  Pass(1700ms);
  EXPECT_EQ(Pot(), "400");
  EXPECT_THAT(InTheAir(), ElementsAre("pot>seat0:600"));
  Pass(500ms);
  EXPECT_EQ(Pot(), "0");
  Pass(1300ms);
  EXPECT_TRUE(Seat(me).winStatePanel.IsVisible());
  Pass(300ms);
  EXPECT_FALSE(Seat(me).winStatePanel.IsVisible());
  EXPECT_FALSE(player.Shows("Trail"));
}

TEST_F(RoundFlow, ALosersUnmatchedChipsAreBackOnceThePotIsPaid) {
  Enter({.players = Everybody(PLAYING)});
  // Ravi wins nothing here, yet his new balance from the player list must be on his seat after the
  // payment. Updating winners alone would miss it.
  EndRound(R"({"winners_list":{"Tara":{"c_won":1000}}})");
  Pass(3500ms);
  EXPECT_EQ(Seat(ravi).coinsAmount.Text(), "5,600");
}

TEST_F(RoundFlow, StandingUpWhileThePotIsPaidIsNotUndoneByTheHeldBackReadyMessage) {
  Enter({.players = Everybody(PLAYING)});
  EndRound(raviWins);
  // Lists the player as SITTING and is held back until the pot is paid. By then the stand-up below
  // has been handled, so taking the list as it is would seat the player again.
  GetReady();
  Receive(522,
          R"({"seat_update_data":{"seat_model_list":{"2":{"seat_no":2}},)" + PlayerList({{"me", -1, STANDING}}) + "}}");
  Pass(4s);
  EXPECT_EQ(Seats().GetMyPlayerState(), STANDING);
  EXPECT_FALSE(player.Shows("INVITE"));
}

TEST_F(RoundFlow, RefusedSeatsAndBuyInsSayWhy) {
  Enter({.players = {ravi, {"me", -1, STANDING}}});
  PopupView& popups = Scene().tableController.popupView;
  // The code decides how a refusal is told: 3 stays silent even though it has a message, 4 shows
  // the server's message, and 1 opens the popup for an occupied seat. For the buy-in, 2 opens the
  // popup for missing coins.
  Receive(520, R"({"error_code":3,"message":"taken"})");
  EXPECT_FALSE(popups.SeatOccupiedPopup.IsVisible() || player.Shows("taken"));
  Receive(520, R"({"error_code":4,"message":"Who are you?"})");
  player.Expect("Who are you?", 500ms);
  Receive(520, R"({"error_code":1})");
  EXPECT_TRUE(popups.SeatOccupiedPopup.IsVisible());
  Receive(630, R"({"error_code":2})");
  EXPECT_TRUE(popups.InsufficientCoinsPopup.IsVisible());
  EXPECT_FALSE(Seats().IsPlayerSitting());
}

TEST_F(RoundFlow, PokerPostsBlindsFillsTheBoardAndMarksTheBestHand) {
  SitDown(TableType::POKER);
  StartRound();
  // Poker takes no boot, so nothing flies from Tara's seat.
  EXPECT_THAT(InTheAir(), ElementsAre("seat0>pot:50", "seat2>pot:100"));
  EXPECT_TRUE(player.Shows("SB") && player.Shows("BB"));
  // The hand and the first three board cards come during the deal. The hand stays hidden at 3.1 s
  // and is open at 3.3 s.
  Receive(620, R"({"cards_id_list":[13,2]})");
  Receive(800, R"({"community_cards_list":[26,39,7]})");
  Pass(3100ms);
  EXPECT_FALSE(MyHand().myPlayState.IsVisible());
  Pass(200ms);
  EXPECT_THAT(Faces(MyHand().cardView.userCards), ElementsAre(13, 2));
  EXPECT_FALSE(player.CanTap("seeCardsBtn"));
  Receive(800, R"({"community_cards_list":[8]})");
  // Cards are added behind those already on the board: three and one make four, which leaves room
  // for 22 only. The sixth card, 23, is dropped.
  Receive(800, R"({"community_cards_list":[22,23]})");
  const Rows<CardSlot>& board = Seats().communityCardView.communityCards;
  EXPECT_THAT(Faces(board), ElementsAre(26, 39, 7, 8, 22));

  // The best hand leaves out 2 and 7. So the second card of the hand is dimmed, and so is the
  // third of the board, while 39 in the second board slot is lit.
  EndRound(raviWins, R"("me":{"cards_id_list":[13,2],"best_hand_cards_list":[13,26,39,8,22]})");
  EXPECT_TRUE(MyHand().cardView.userCards[0].IsHighlighted() && MyHand().cardView.userCards[1].IsDimmed());
  EXPECT_TRUE(board[1].IsHighlighted() && board[2].IsDimmed());

  // Clears the board at once, although the payment is still to come. The pot must fly and the
  // winner must show regardless.
  GetReady();
  EXPECT_THAT(Faces(board), ElementsAre(0, 0, 0, 0, 0));
  Pass(2s);
  EXPECT_FALSE(player.Shows("BB"));
  EXPECT_THAT(InTheAir(), testing::Contains("pot>seat0:1,000"));
  EXPECT_TRUE(Seat(ravi).winStatePanel.IsVisible());
  StartRound();
  EXPECT_FALSE(Seat(ravi).winStatePanel.IsVisible());
}

TEST_F(RoundFlow, APokerHandThatIsClearedDuringItsDealIsStillPaid) {
  SitDown(TableType::POKER);
  StartRound();
  EndRound(raviWins);
  GetReady();
  // The deal takes a little over 3 s, and the chips leave the pot about 2 s after it, so they are
  // in the air now.
  Pass(5200ms);
  EXPECT_THAT(InTheAir(), ElementsAre("pot>seat0:1,000"));
  EXPECT_EQ(Seat(ravi).GetPlayerState(), SITTING);
}

TEST_F(RoundFlow, APokerHandWonByFoldsIsPaidButNotShown) {
  // With the other two packed there is no showdown. The result carries Ravi's cards all the same,
  // and they must stay face down while the pot is paid as usual.
  Enter({.type = TableType::POKER, .players = {ravi, me.As(PACKED), tara.As(PACKED)}});
  EndRound(raviWins, R"("Ravi":{"cards_id_list":[1,2],"best_hand_info":"Flush"})");
  Pass(2s);
  EXPECT_THAT(Faces(Seat(ravi).cardView.userCards), ElementsAre(0, 0));
  EXPECT_THAT(InTheAir(), ElementsAre("pot>seat0:1,000"));
  Pass(1500ms);
  EXPECT_EQ(Seat(ravi).coinsAmount.Text(), "5,600");
}

TEST_F(RoundFlow, UnknownPlayersSeatsAndCardsAreSkipped) {
  Enter({.players = Everybody(PLAYING)});
  const TestPlayer ghost{"ghost", 77};
  Receive(521, SeatUpdate({ghost}));
  Receive(621, ghost.Json());
  // The seat exists but belongs to Ravi. A lookup by seat number alone would mark him as having
  // seen his cards.
  Receive(621, TestPlayer{"impostor", ravi.seat}.Json());
  EXPECT_FALSE(player.Shows("SEEN"));
  Receive(631, TestPlayer{"drifter"}.Json());
  Receive(641, R"({"player_id":"nobody","tip_amount":100})");
  Receive(701, Turn(ghost, 12, 100));
  Receive(710, R"({"player_id":"nobody","sideshow_player_id":"ghost"})");
  Receive(711, R"({"is_accepted":true,"loser_player_data":)" + ghost.Json() + "}");
  EXPECT_THAT(InTheAir(), IsEmpty());
  EndRound(R"({"winners_list":{"nobody":{"c_won":1},"Ravi":{"c_won":999}}})",
           R"("nobody":{},"Ravi":{"cards_id_list":[53,-4,52,1],"joker_cards_list":[-1]})");
  Pass(3100ms);
  EXPECT_THAT(Faces(Seat(ravi).cardView.userCards), ElementsAre(0, 0, 52));
  EXPECT_TRUE(Seat(ravi).winStatePanel.IsVisible());
  EXPECT_FALSE(Logged("Unhandled error"));
}

}  // namespace
}  // namespace velmora
