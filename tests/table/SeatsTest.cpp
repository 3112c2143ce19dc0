/*
 * Covers what happens at and around the seats: sitting down and standing up, profiles that open by
 * themselves, turn clocks, jokers, side shows, the choice of a variation and tips. Each test
 * enters a table, feeds it server messages and reads the scene after set waits, mostly just before
 * and just after a change is due. Several tests send a fresh snapshot with opcode 500 to start
 * again without entering anew. The side show question is also checked frame by frame against the
 * real items of the window, at two sizes.
 */
#include <QQuickItem>

#include "core/navigation/LoadingManager.h"
#include "table/SeatsFixture.h"
#include "tools/driver/Screen.h"

namespace velmora {
namespace {

using enum PlayerState;
using testing::ElementsAre;
using testing::IsEmpty;

class SeatsTest : public SeatsFixture {
 protected:
  void SeeCards() { Receive(620, R"({"cards_data":)" + jokerHand + R"(,"my_player_data":)" + me.Seen().Json() + "}"); }
  void TapSeat(const TestPlayer& who) { player.Tap(fmt::format("ClickOnSeat#{}", who.seat)); }
  void AskMe() {
    Receive(710, fmt::format(R"({{"player_id":"Ravi","sideshow_player_id":"me","last_bet_amount":200,)"
                             R"("sideshow_timeout":{}}})",
                             In(10s)));
  }
  // Both players are marked as seen, and the loser is packed as well. The hands are those of the
  // player and Ravi whoever wins, so for a side show between others they are merely extra data.
  void SideShow(const TestPlayer& winner, const TestPlayer& loser) {
    Receive(711, fmt::format(R"({{"is_accepted":true,"winner_player_data":{},"loser_player_data":{},)"
                             R"("cards_data_list":{{"me":{},"Ravi":{{"cards_id_list":[4,5,6]}}}}}})",
                             winner.Seen().Json(), loser.Seen().As(PACKED).Json(), jokerHand));
  }
  static std::vector<int> MyFaces() { return Faces(MyHand().cardView.userCards); }
  /// The server's records of Ravi and of the player, who has played eight hands at this table.
  void KnowProfiles(Duration answerTime = {}) {
    server.On("users.get").After(answerTime).ReplyWith([](const std::string& request) -> std::string {
      if (request.find(R"("ids":["me"])") == std::string::npos) {
        return R"({"users":[{"id":"Ravi","display_name":"Ravi"}]})";
      }
      // The metadata is a JSON text inside the JSON answer, hence the escaped quotes.
      return R"({"users":[{"id":"me","display_name":"Asha","username":"player","metadata":)"
             R"("{\"c_chips\":91000,\"h_played\":8,\"h_won\":2,\"h_lost\":6,\"c_won\":4100,\"h_pot_won\":2300}"}]})";
    });
  }

  /// What ends the wait of one who has sat down in mid-hand: a stand-up, or the next phase.
  static std::vector<std::pair<int, std::string>> PhaseEnds() {
    return {{522, R"({"seat_update_data":{)" + PlayerList({{"me", -1, STANDING}}) + "}}"},
            {600, R"({"game_state":0})"},
            {601, R"({"game_state":1,"start_time":1})"},
            {602, R"({"game_state":2})"},
            {604, R"({"game_state":4})"}};
  }

  // The two lists run in parallel: 27 is what the joker 13 in the first slot stands for, and -1
  // marks a card that is no joker.
  const std::string jokerHand = R"({"cards_id_list":[13,1,14],"joker_cards_list":[27,-1,-1],"best_hand_info":"Trail"})";
};

TEST_F(SeatsTest, SittingTurnsTheTableAndStandingTurnsItBack) {
  Enter({.state = GameState::WAITING, .players = {ravi.As(SITTING), {"me", -1, STANDING}}});
  const TestPlayer seated{"me", 4, SITTING};
  EXPECT_TRUE(player.CanTap("SIT"));
  // Seat 4 with an offset of 3 brings the player to the place at (0.5, 0.1). The others turn
  // along, so Ravi's place changes too although he keeps seat 0.
  Receive(520, R"({"seat_offset":3,"seat_update_data":)" + SeatUpdate({seated}) + "}");
  EXPECT_EQ(Seat(seated).GetPlace(), QPointF(0.5, 0.1));
  EXPECT_EQ(Seat(ravi).GetPlace(), QPointF(0.2, 0.33));
  EXPECT_FALSE(player.CanTap("SIT"));
  EXPECT_TRUE(player.CanTap("INVITE"));

  // The offset is 3 again, but this time the turn has to be undone. Turning on by another three
  // would put Ravi elsewhere.
  Receive(522, R"({"seat_offset":3,"seat_update_data":{)" + PlayerList({{"me", -1, STANDING}}) + "}}");
  EXPECT_EQ(Seat(ravi).GetPlace(), QPointF(0.79, 0.75));
  // The seat is free again, so a tap on it starts the buy-in instead of opening a profile.
  TapSeat(seated);
  EXPECT_TRUE(Scene().buyinView.panel.IsVisible());
}

TEST_F(SeatsTest, ANewcomerIsNotInterruptedOnTheWayToASeat) {
  Enter({.players = {ravi, tara, {"me", -1, STANDING}}});
  KnowProfiles();
  TapSeat(ravi);
  player.Tap("closeProfileBtn");
  player.Tap("SIT");
  // A change of another player's coins arrives while the buy-in is open. It must reach Ravi's seat
  // without closing the panel.
  Receive(631, ravi.With(9000).Json());
  EXPECT_EQ(Seat(ravi).coinsAmount.Text(), "9,000");
  EXPECT_TRUE(Scene().buyinView.panel.IsVisible());
  Receive(520, R"({"seat_update_data":)" + SeatUpdate({me.As(SITTING)}) + "}");
  Pass(1s);
  EXPECT_FALSE(Scene().buyinView.panel.IsVisible());
  // Ravi's profile was the last one opened by hand. Sitting down in mid-hand has to load the
  // player's own in its place.
  EXPECT_EQ(Scene().userInfoView.displayName.Text(), "Asha") << "the last profile came back";
}

TEST_F(SeatsTest, WhoSitsDownInMidHandSeesTheirOwnProfileUntilTheNextPhase) {
  const std::string sitDown = R"({"c_chips":91000,"seat_update_data":)" + SeatUpdate({me.As(SITTING)}) + "}";
  const auto table = [this](GameState state) {
    return JsonOf({.state = state, .players = {ravi, {"me", -1, STANDING}}});
  };
  Enter({.players = {ravi, {"me", -1, STANDING}}});
  KnowProfiles();
  const UserInfoView& profile = Scene().userInfoView;

  for (const auto& [opcode, body] : PhaseEnds()) {
    // Puts the player back to standing in a running hand, so every way of ending the wait starts
    // from the same point.
    Receive(500, table(GameState::INPLAY));
    Receive(520, sitDown);
    Pass(300ms);
    EXPECT_TRUE(profile.panel.IsVisible()) << opcode;
    EXPECT_THAT(player.Texts(),
                testing::IsSupersetOf({"Asha", "Id: player", "91,000", "8", "2", "6", "4,100", "2,300"}))
        << opcode;
    Receive(opcode, body);
    Pass(300ms);
    EXPECT_FALSE(profile.panel.IsVisible()) << opcode;
  }

  // In these states there is no hand to wait for, so sitting down must not open the profile.
  for (const GameState state : {GameState::WAITING, GameState::READY, GameState::MODE_SELECTION, GameState::OVER}) {
    Receive(500, table(state));
    Receive(520, sitDown);
    Pass(300ms);
    EXPECT_FALSE(profile.panel.IsVisible()) << static_cast<int>(state);
  }
}

TEST_F(SeatsTest, APortraitTakesATapThroughTheRoundAndAsAPopupLeaves) {
  Enter({.state = GameState::WAITING, .players = Everybody(SITTING)});
  // Taps are tried on the other two players only. Whatever is drawn over the table, such as the
  // countdown or the showdown, must let them through to the portraits.
  const auto reachable = [this](const std::string& when) {
    for (const TestPlayer& who : {ravi, tara}) {
      EXPECT_TRUE(player.CanTap(fmt::format("ClickOnSeat#{}", who.seat))) << when << ", " << who.id;
    }
  };
  Receive(601, fmt::format(R"({{"game_state":1,"start_time":{},)", In(5s)) + PlayerList(Everybody(SITTING)) + "}");
  Pass(1s);
  reachable("countdown");
  Receive(604,
          R"({"game_state":4,"total_pot_amount":1000,"pot_winner_data":[{"winners_list":{"Ravi":{"c_won":1000}}}],)"
          R"("cards_data_list":{"Ravi":{"cards_id_list":[4,5,6],"best_hand_info":"Trail"},"me":)" +
              jokerHand + "}}");
  Pass(1s);
  reachable("showdown");

  // The table's menu, and the question whether to leave, which opens from it.
  for (const std::vector<std::string>& openers :
       {std::vector<std::string>{"OnOptionsBtnClick"}, {"OnOptionsBtnClick", "exitToLobby"}}) {
    for (const std::string& opener : openers) player.Tap(opener);
    Pass(500ms);
    player.Key("back");
    // Short enough to catch the popup while it is still leaving. It must give up its hold on taps
    // when it starts to go, not when it is gone.
    Pass(50ms);
    reachable(openers.back() + " leaving");
  }
}

TEST_F(SeatsTest, AnOwnProfileThatComesAfterThePhaseHasEndedLeavesTheTableOpen) {
  Enter({.players = {ravi, {"me", -1, STANDING}}});
  // The answer takes 2 s. The phase ends after 0.3 s and another phase message follows at 1.3 s,
  // so both come first. At 3.3 s the answer is in, and neither the panel nor the loading overlay
  // may be left on the screen.
  KnowProfiles(2s);
  for (const auto& [opcode, body] : PhaseEnds()) {
    Receive(500, JsonOf({.state = GameState::INPLAY, .players = {ravi, {"me", -1, STANDING}}}));
    Receive(520, R"({"seat_update_data":)" + SeatUpdate({me.As(SITTING)}) + "}");
    Pass(300ms);
    Receive(opcode, body);
    Pass(1s);
    Receive(600, R"({"game_state":0})");  // The phase after it too comes before the answer.
    Pass(2s);
    EXPECT_FALSE(Scene().userInfoView.panel.IsVisible()) << opcode;
    EXPECT_FALSE(LoadingManager::Instance().IsLoading()) << opcode;
  }
  // A look at oneself asked for later still opens.
  TapSeat(me);
  // Longer than the 2 s of the answer. The dropped request must not have blocked later ones.
  Pass(3s);
  EXPECT_TRUE(Scene().userInfoView.panel.IsVisible());
}

TEST_F(SeatsTest, ASecondSnapshotReplacesTheTableAndItsRound) {
  Enter({.state = GameState::WAITING, .players = Everybody(SITTING)});
  Receive(603, R"({"game_state":3,)" + PlayerList(Everybody(PLAYING)) + "}");
  Receive(702, MyTurn());
  // Arrives during the deal, with a turn waiting. The old round goes with the old table: after 5
  // s, when that deal would be over, its turn must not open the bar. The new table has nine seats,
  // and Tara isn't among its players.
  Receive(500, JsonOf({.type = TableType::POKER, .players = {{"me", 8, SITTING}, ravi}, .seatOffset = -4}));
  Pass(5s);
  EXPECT_EQ(Seats().seatsParentView.seatViewsList.Count(), 9);
  EXPECT_EQ(Seats().GetSeatView("me")->GetPlace(), QPointF(0.51, 0.11));
  EXPECT_FALSE(player.Shows("Tara") || player.CanTap("chaalBtn") || MyHand().myPlayState.IsVisible());
}

TEST_F(SeatsTest, AnOnlookerSeesEveryStateAndTheVariation) {
  Enter({.type = TableType::VARIATION,
         .mode = GameMode::MUFLIS,
         .players = {ravi.As(ALL_IN).Seen(), tara.As(PACKED), {"Dev", 1}, {"me", -1, STANDING}}});
  // Ravi alone has to show two labels, ALL IN and SEEN. Tara gives PACKED, and Dev, who hasn't
  // looked at his cards, gives BLIND.
  for (const char* text : {"ALL IN", "SEEN", "PACKED", "BLIND"}) EXPECT_TRUE(player.Shows(text)) << text;
  EXPECT_EQ(Scene().variationView.currentActiveGameMode.Value(), 1);
  Receive(604, R"({"game_state":4,"cards_data_list":{"Ravi":)" + jokerHand + "}}");
  EXPECT_TRUE(player.Shows("Trail"));
}

TEST_F(SeatsTest, TheClockFillsWarnsAndRunsOutWithoutSendingAnything) {
  Enter({.players = Everybody(PLAYING)});
  Receive(701, Turn(tara.With(4800), ravi.seat, 200));
  EXPECT_THAT(InTheAir(), ElementsAre("seat3>pot:200"));
  EXPECT_EQ(Seat(tara).coinsAmount.Text(), "4,800");
  const TurnClock& clock = Seat(ravi).timerImage;
  // The turn lasts 20 s, so the clock is half way at 10 s. The warning starts between there and
  // 14.5 s, and at 20.5 s the clock is gone.
  Pass(10s);
  EXPECT_NEAR(clock.Value(), 0.5, 0.02);
  EXPECT_FALSE(clock.IsWarning());
  Pass(4500ms);
  EXPECT_TRUE(clock.IsWarning());
  Pass(6s);
  EXPECT_FALSE(clock.IsVisible());

  Receive(702, MyTurn(ravi));
  // The player's own time is over by a second, yet the clock stays and nothing is sent. Ending the
  // turn is left to the server.
  Pass(21s);
  EXPECT_TRUE(Seat(me).timerImage.IsVisible());
  EXPECT_THAT(server.Sent(200), IsEmpty());
}

TEST_F(SeatsTest, PackingKeepsTheHandOnlyIfItWasSeen) {
  Enter({.players = Everybody(PLAYING)});
  // The player packs blind, so there is no hand to keep. After the snapshot below, the same
  // message with seen cards must leave the hand on the table, marked as packed.
  Receive(701, Turn(me.As(PACKED), tara.seat));
  EXPECT_FALSE(MyHand().myPlayState.IsVisible());
  EXPECT_TRUE(player.Shows("PACKED"));

  Receive(500, JsonOf({.players = Everybody(PLAYING)}));
  SeeCards();
  Receive(701, Turn(me.Seen().As(PACKED), tara.seat));
  EXPECT_TRUE(MyHand().myPlayState.IsVisible() && player.Shows("Packed"));
}

TEST_F(SeatsTest, JokersTurnAsTheVariationSays) {
  // inPlay is the first card once the joker has turned, and atTheEnd is what it becomes after the
  // showdown. untilReplaced is the time from the showdown to that change.
  struct Case {
    GameMode mode;
    int inPlay;
    Duration untilReplaced;
    int atTheEnd;
  };
  Enter({.players = Everybody(PLAYING)});
  // MUFLIS never changes the card, so its 3 s is just a wait. AK47 shows a plain joker during play
  // and 27 about 1 s after the showdown. The revolving joker keeps 13 during play and turns to 27
  // only after about 3 s.
  for (const Case& c : {Case{GameMode::MUFLIS, 13, 3s, 13}, Case{GameMode::AK47, kJokerFace, 1s, 27},
                        Case{GameMode::REVOLVING_JOKER, 13, 3s, 27}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Receive(500, JsonOf({.type = TableType::VARIATION, .mode = c.mode, .players = Everybody(PLAYING)}));
    SeeCards();
    // The joker turns about 2 s after the cards are seen, so the checks stand at 1.8 s and 2.1 s.
    Pass(1800ms);
    EXPECT_THAT(MyFaces(), ElementsAre(13, 1, 14));
    Pass(300ms);
    EXPECT_THAT(MyFaces(), ElementsAre(c.inPlay, 1, 14));
    Receive(604, R"({"game_state":4,"cards_data_list":{"me":)" + jokerHand + "}}");
    // Looks 200 ms before the change is due, then 100 ms after it. A joker replaced too early
    // fails the first check, one replaced too late the second.
    Pass(c.untilReplaced - 200ms);
    EXPECT_NE(MyFaces()[0], 27);
    Pass(300ms);
    EXPECT_THAT(MyFaces(), ElementsAre(c.atTheEnd, 1, 14));
  }
}

TEST_F(SeatsTest, OnlyAnotherPlayingPlayerWhoHasSeenCanBeAskedForASideShow) {
  const TestPlayer packed{"Dev", 1, PACKED, true};
  Enter({.players = {ravi.Seen(), packed, me.Seen(), tara}});
  Receive(702, MyTurn());
  player.Tap("sideShowBtn");
  player.Expect("Select a seen Player for sideshow");
  // Each fails for a different reason: Dev has seen his cards but is packed, the player can't ask
  // themselves, and Tara hasn't looked at hers. Their seats must not pulse, and a tap on them must
  // send nothing.
  for (const TestPlayer& who : {packed, me, tara}) {
    EXPECT_FALSE(Seat(who).sideShowPulse.IsVisible());
    TapSeat(who);
  }
  EXPECT_THAT(server.Sent(210), IsEmpty());
  TapSeat(ravi);
  EXPECT_THAT(server.Sent(210), ElementsAre(R"({"sideshow_player_id":"Ravi"})"));
  EXPECT_TRUE(Seat(ravi).sideShowPulse.IsVisible());
  // The request ends the choice and stops the player's clock without waiting for the server's
  // answer.
  EXPECT_FALSE(Seat(me).timerImage.IsVisible() || player.Shows("Select a seen"));
}

TEST_F(SeatsTest, TheChoiceOfAPartnerEndsWithACancelOrWithTheTurn) {
  Enter({.players = {ravi.Seen(), me.Seen(), tara}, .more = R"("tp_game_data":{"d_id":"Tara"})"});
  Receive(702, MyTurn());
  player.Tap("sideShowBtn");
  // The turn goes on after a cancel, so the same button must be ready to start the choice again.
  player.Tap("sideShowCancelBtn");
  EXPECT_FALSE(Seat(ravi).sideShowPulse.IsVisible() || player.Shows("Select a seen"));
  player.Tap("sideShowBtn");
  EXPECT_TRUE(Seat(ravi).sideShowPulse.IsVisible());
  // The turn moves to Tara while a partner is being chosen. The pulse and the prompt belong to the
  // old turn and must go with it.
  Receive(701, Turn(me.Seen().As(PACKED), tara.seat));
  EXPECT_FALSE(Seat(ravi).sideShowPulse.IsVisible() || player.Shows("Select a seen"));
  EXPECT_TRUE(Seat(tara).dealerIcon.IsVisible());
}

TEST_F(SeatsTest, TheSideShowQuestionIsAnsweredOrRunsOut) {
  Enter({.players = {ravi.Seen(), me.Seen(), tara}});
  AskMe();
  player.Expect("Ravi has requested for sideshow");
  // Ravi's bet for the request goes to the pot as he asks, whatever the answer will be.
  EXPECT_THAT(InTheAir(), ElementsAre("seat0>pot:200"));
  Pass(5s);
  EXPECT_NEAR(Seats().sideshowView.sideShowSlider.Value(), 0.5, 0.03);
  // 10.5 s after the question its 10 s are over, so it has closed by itself and can't be answered
  // any more.
  Pass(5500ms);
  EXPECT_FALSE(player.CanTap("sideShowAcceptBtn"));
  AskMe();
  player.Tap("sideShowRejectBtn");
  EXPECT_THAT(server.Sent(220), ElementsAre(R"({"is_accepted":false})"));
  Receive(711, R"({"is_accepted":false})");
  // A refusal packs nobody. It only has to end the pulse on the seat of the one who asked.
  EXPECT_FALSE(Seat(ravi).sideShowPulse.IsVisible());
}

// Runs with each window size as its parameter. It reads the items as they are drawn, since the
// scene's objects don't tell what covers what.
class SideShowOverTheGiftShop : public SeatsTest, public testing::WithParamInterface<QSize> {
 protected:
  /// The nearest item around `item`, itself included, that is drawn by the QML file `type`.
  static const QQuickItem* Enclosing(const QQuickItem* item, const std::string& type) {
    const auto isDrawnBy = [&](const QQuickItem& step) {
      // Qt names the class of a QML type after its file, followed by an underscore and a suffix.
      // Comparing with the underscore keeps a type from matching a longer name that begins the
      // same way.
      return std::string_view(step.metaObject()->className()).starts_with(type + "_");
    };
    while (item && !isDrawnBy(*item)) item = item->parentItem();
    return item;
  }
  // An item is drawn with the opacity of its parents multiplied in: 0.5 inside a parent of 0.5
  // gives 0.25. Reading the item's own value would miss a panel that fades as a whole.
  static double DrawnOpacity(const QQuickItem& item) {
    double opacity = 1;
    for (const QQuickItem* step = &item; step; step = step->parentItem()) opacity *= step->opacity();
    return opacity;
  }
  static QRectF SceneRect(const QQuickItem& item) { return item.mapRectToScene(item.boundingRect()); }
};

TEST_P(SideShowOverTheGiftShop, ComesWholeAndOpaqueOverItWhileItCloses) {
  options.windowSize = GetParam();
  Enter({.players = {ravi.Seen(), me.Seen(), tara},
         .more = R"("tp_game_data":{},"pp_game_data":{},"poker_game_data":{},)"
                 R"("gifts_model":{"gifts":[{"giftType":[{"price":1},{"price":2},{"price":3},{"price":4}]}]})"});
  player.Tap("OnGiftButtonClicked#0");
  player.Tap("SetItemButton#1");
  AskMe();

  // From the first frame of its arrival to the end of its motion, while the shop goes.
  bool isShopOpen = true;
  // Looks every 20 ms, from 40 ms to 380 ms, so a fault that lasts a few frames is caught as well.
  // The controls are read anew each time because the shop's items vanish along the way.
  for (Duration shown = 40ms; shown < 400ms; shown += 20ms, Pass(20ms)) {
    const Screen screen(player.Window());
    const std::vector<QQuickItem*> controls = screen.Controls();
    const auto named = [&](const std::string& name) {
      return std::ranges::find_if(controls, [&](const QQuickItem* item) { return Screen::NameOf(*item) == name; });
    };
    const auto accept = named("sideShowAcceptBtn");
    ASSERT_NE(accept, controls.end());
    const QQuickItem* question = Enclosing(*accept, "SideshowView");
    const QQuickItem* plate = Enclosing(*accept, "PanelBox");
    ASSERT_TRUE(question && plate);
    // The question has to be inside the window from the first look on, so it can't slide in from
    // beyond the edge.
    EXPECT_TRUE(QRectF(QPointF(), player.Window().size()).contains(SceneRect(*question))) << shown / 1ms << " ms in";
    // Both are needed: a colour with full alpha can still be drawn faintly through its parents,
    // and full opacity doesn't help a translucent colour.
    EXPECT_EQ(plate->property("color").value<QColor>().alpha(), 255);
    EXPECT_EQ(DrawnOpacity(*plate), 1) << "the gift shop shows through the question " << shown / 1ms << " ms in";

    isShopOpen = named("sendGiftButton") != controls.end();
    // Once the shop is gone there is no order left to compare, but the question itself is still
    // checked in the remaining frames.
    if (!isShopOpen) continue;
    const QQuickItem* shop = Enclosing(*named("sendGiftButton"), "GiftsParentView");
    ASSERT_TRUE(shop);
    // Controls come in drawing order: what of the shop lies under the question must come before it.
    for (auto control = controls.begin(); control != controls.end(); ++control) {
      if (shop->isAncestorOf(*control) && SceneRect(**control).intersects(SceneRect(*question))) {
        EXPECT_LT(control, accept) << Screen::NameOf(**control) << " is drawn over the question";
      }
    }
  }
  // Holds the value of the last look, at 380 ms. The shop must have closed by then.
  EXPECT_FALSE(isShopOpen) << "the question stands in the frame of the gift shop";
}

INSTANTIATE_TEST_SUITE_P(AtBothSizes, SideShowOverTheGiftShop, testing::Values(QSize(1280, 720), QSize(800, 360)),
                         [](const auto& size) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, hence 1280x720.
                           return fmt::format("{}x{}", size.param.width(), size.param.height());
                         });

TEST_F(SeatsTest, ASideShowRevealsTheOtherHandForAWhileAndPacksTheLoser) {
  Enter({.players = {ravi.Seen(), me.Seen(), tara}});
  SideShow(ravi, me);
  // When the player loses, the pack shows between 3.3 s and 3.6 s, which leaves time to compare
  // the hands. Ravi's cards are still open then and face down again by 4.1 s.
  Pass(3300ms);
  EXPECT_FALSE(Seat(me).packStatepanel.IsVisible());
  Pass(300ms);
  EXPECT_TRUE(Seat(me).packStatepanel.IsVisible());
  EXPECT_THAT(Faces(Seat(ravi).cardView.userCards), ElementsAre(4, 5, 6));
  Pass(500ms);
  EXPECT_THAT(Faces(Seat(ravi).cardView.userCards), ElementsAre(0, 0, 0));

  SideShow(me, ravi);
  // When the other player loses, the pack comes sooner, between 2.8 s and 3.1 s.
  Pass(2800ms);
  EXPECT_FALSE(Seat(ravi).packStatepanel.IsVisible());
  Pass(300ms);
  EXPECT_TRUE(Seat(ravi).packStatepanel.IsVisible());

  // The player has no part in this one and no hands to compare, so Tara is packed at once.
  SideShow(ravi, tara);
  EXPECT_TRUE(Seat(tara).packStatepanel.IsVisible());
}

TEST_F(SeatsTest, AShowdownRightAfterASideShowStaysFaceUp) {
  Enter({.players = {ravi.Seen(), me.Seen(), tara}});
  SideShow(ravi, me);
  Pass(3s);
  // Arrives before Ravi's cards from the side show are due to be turned down, which happens by 4.1
  // s. At 5 s they must still be open, so the pending turn must not touch the hand of the
  // showdown.
  Receive(604, R"({"game_state":4,"cards_data_list":{"Ravi":{"cards_id_list":[4,5,6]}}})");
  Pass(2s);
  EXPECT_THAT(Faces(Seat(ravi).cardView.userCards), ElementsAre(4, 5, 6));
}

TEST_F(SeatsTest, OnlyTheDealerPicksTheVariation) {
  Enter({.type = TableType::VARIATION, .state = GameState::WAITING, .players = Everybody(SITTING)});
  const auto select = [&](const std::string& dealer) {
    Receive(602, fmt::format(R"({{"game_state":2,"selection_time":{},"mode_list":[1,2,3,4],"dealer_player_id":"{}"}})",
                             In(10s), dealer));
  };
  // With another dealer the player only reads who is choosing. The same message naming the player
  // brings the buttons, and the one for the revolving joker sends mode 4.
  select("Ravi");
  EXPECT_TRUE(player.Shows("Ravi is choosing a variation.") && Seat(ravi).dealerIcon.IsVisible());
  EXPECT_FALSE(player.CanTap("rJokerBtn"));
  select("me");
  player.Tap("rJokerBtn");
  EXPECT_THAT(server.Sent(250), ElementsAre(R"({"game_mode_id":4})"));
  EXPECT_TRUE(Logged("gameTypeVariation") && Logged("Revolving Joker"));
}

TEST_F(SeatsTest, TipsFlyFromTheTippersSeat) {
  Enter({.players = Everybody(PLAYING)});
  Receive(641, R"({"player_id":"me","tip_amount":100})");
  // A tip of 0 moves no chips, so Tara is absent from the list while the tips before and after
  // hers fly.
  Receive(641, R"({"player_id":"Tara","tip_amount":0})");
  Receive(641, R"({"player_id":"Ravi","tip_amount":200})");
  EXPECT_THAT(InTheAir(), ElementsAre("seat2>dealerHands:100", "seat0>dealerHands:200"));
}

}  // namespace
}  // namespace velmora
