/*
 * Plays short scenes at a card table and checks what its screen then shows, sounds and sends. Each
 * test enters a table with the helpers of ScriptedTable, feeds it messages by opcode, lets time
 * pass, and reads the result from the player's view, from the views themselves or from the
 * messages the server got. The waits are chosen to fall between two changes on the screen, so a
 * different wait can move a check to the wrong side of one.
 */
#include "core/config/AppPrefs.h"
#include "startup/localization/LocalizationManager.h"
#include "support/ScriptedTable.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TableHudTest : public ScriptedTable {
 protected:
  static TableView& Hud() { return Scene().tableController.tableView; }
  static const std::string& Ticker() { return Hud().ticker.playerActionNotification.Text(); }

  void EnterAsVariationDealer() {
    Enter({.type = TableType::VARIATION, .state = GameState::WAITING, .players = {me, ravi}});
  }
  // The offer holds the modes 3, 1 and 9 whoever the dealer is. With "me" as the dealer the picker
  // opens on this screen; with another id the screen says who is choosing. The doubled braces are
  // fmt's escape for literal ones.
  void AskToChoose(const std::string& dealer, Duration time) {
    Receive(602, fmt::format(R"({{"game_state":2,"selection_time":{},"mode_list":[3,1,9],"dealer_player_id":"{}"}})",
                             In(time), dealer));
  }

  const TestPlayer me{"me", 2};
  const TestPlayer ravi{"Ravi", 3};
};

TEST_F(TableHudTest, TheCountdownShowsAndSoundsItsLastSeconds) {
  Enter({.state = GameState::WAITING, .players = {me.As(PlayerState::SITTING)}});
  // Entering may already have made sounds, so the list is emptied to leave just those of the
  // countdown.
  edges.audio->played.clear();
  Receive(601, fmt::format(R"({{"game_state":1,"start_time":{}}})", In(2500ms)));
  // Now 2.4 seconds are left, shown as 2. Two seconds later 0.4 are left, shown as Now.
  Pass(100ms);
  EXPECT_TRUE(player.Shows("Game Starting in 2"));
  Pass(2s);
  EXPECT_TRUE(player.Shows("Game Starting Now"));
  Pass(2s);
  EXPECT_FALSE(player.Shows("Game Starting"));
  EXPECT_THAT(edges.audio->played, ElementsAre("countdown_2", "countdown_1", "countdown_0"));
}

TEST_F(TableHudTest, ALateCountdownDoesNotWipeTheNextPhasesText) {
  EnterAsVariationDealer();
  Receive(601, fmt::format(R"({{"game_state":1,"start_time":{}}})", In(300ms)));
  // This arrives while the 300 ms countdown is still running, so the countdown's end falls inside
  // the next second and must leave the newer text alone.
  AskToChoose("Ravi", 10s);
  Pass(1s);
  EXPECT_TRUE(player.Shows("Ravi is choosing a variation."));
}

TEST_F(TableHudTest, TheDealerPicksAmongTheOfferedVariations) {
  EnterAsVariationDealer();
  AskToChoose("me", 10s);
  player.Tap("muflisBtn");
  // The tap has answered the first offer, so a second one is needed to try the way out without a
  // choice.
  AskToChoose("me", 10s);
  Pass(500ms);
  EXPECT_TRUE(player.CanTap("jokerBtn"));
  // AK47 is mode 2, which is not among the offered 3, 1 and 9.
  EXPECT_FALSE(player.CanTap("ak47Btn"));
  // Going back counts as an answer too: it sends -1, where the tap on Muflis sent 1.
  player.Key("back");
  EXPECT_THAT(server.Sent(250), ElementsAre(R"({"game_mode_id":1})", R"({"game_mode_id":-1})"));
}

TEST_F(TableHudTest, ThePickerClosesByItselfAtItsFirstDeadline) {
  EnterAsVariationDealer();
  AskToChoose("me", 3600ms);
  // 3600 ms are cut to 3, not rounded to 4.
  EXPECT_EQ(Scene().variationView.selectionTimerText.Text(), "3");
  // A repeated offer does not move the deadline of an open picker: four seconds later it is
  // closed, although this one allowed 60. Running out of time sends nothing, unlike going back.
  AskToChoose("me", 60s);
  Pass(4s);
  EXPECT_FALSE(player.Shows("Choose a variation"));
  EXPECT_THAT(server.Sent(250), IsEmpty());
}

TEST_F(TableHudTest, JokersFollowTheServerAndASecondSnapshotClearsThem) {
  Enter({.type = TableType::VARIATION,
         .mode = GameMode::REVOLVING_JOKER,
         .players = {me, ravi},
         .more = R"("tp_game_data":{"joker_cards_data":{"joker_cards_list":[1,2,3]}})"});
  const auto& view = Scene().variationView;
  EXPECT_TRUE(player.Shows("Revolving Joker"));
  EXPECT_EQ(view.revolvingJokerCard3.Value(), 3);

  // The new list replaces the old one as a whole. It has two entries, so the third card falls from
  // 3 back to 0.
  Receive(750, R"({"joker_cards_list":[14,99]})");
  EXPECT_EQ(view.revolvingJokerCard1.Value(), 14);
  EXPECT_EQ(view.revolvingJokerCard3.Value(), 0);

  // A snapshot without joker data takes down what an earlier one put up.
  Receive(500, JsonOf({.type = TableType::VARIATION, .state = GameState::WAITING}));
  EXPECT_FALSE(player.Shows("Revolving Joker"));
  EXPECT_FALSE(Hud().mainPotPanel.IsVisible());
}

TEST_F(TableHudTest, ATipIsPaidAtOnceAndThankedByName) {
  // A player who has packed may still tip. One who has stood up, as at the end of this test, may
  // not.
  Enter({.players = {me.As(PlayerState::PACKED), ravi}});
  player.Tap("tipButton");
  // The chips go at the tap, before any answer from the server.
  EXPECT_EQ(CustomGameManager::Instance().CurrentChips(), 99'900);
  EXPECT_THAT(server.Sent(130), ElementsAre(""));
  EXPECT_FALSE(player.CanTap("tipButton"));

  Receive(641, R"({"player_id":"Ravi","sender_name":"Ravindranath Rao","tip_amount":100})");
  // The thanks use sender_name, not the id, cut to its first eleven characters.
  EXPECT_EQ(Hud().dealer.tipText.Text(), "Thank you Ravindranat");
  const double dealer = Hud().dealer.currentDealerNo.Value();
  player.Tap("ChangeDealerOnDealerClick");
  EXPECT_EQ(Hud().dealer.currentDealerNo.Value(), dealer) << "a busy dealer stays";

  // The dealer is busy as long as the thanks are shown. Once they are gone, both the tip button
  // and the change of dealer work again.
  Pass(2s);
  EXPECT_FALSE(player.Shows("Thank you"));
  EXPECT_TRUE(player.CanTap("tipButton"));
  player.Tap("ChangeDealerOnDealerClick");
  EXPECT_NE(Hud().dealer.currentDealerNo.Value(), dealer);

  Receive(522, fmt::format(R"({{"seat_update_data":{}}})", SeatUpdate({{"me", -1, PlayerState::STANDING}})));
  EXPECT_FALSE(player.CanTap("tipButton"));
}

TEST_F(TableHudTest, TheJackpotToastAndTheMusicButton) {
  Enter({.players = {ravi}});
  server.PushNotification(1000, R"({"winner_name":"<b>Mira</b>","amount_won":150560})");
  Pass(4500ms);
  // 150,560 is cut to 150.5 K, where rounding would give 150.6, and the tags in the name appear as
  // plain characters. The toast is still up after 4.5 seconds and gone by 5.5.
  EXPECT_TRUE(player.Shows("<b>Mira</b> has won the jackpot of 150.5 K"));
  Pass(1s);
  EXPECT_FALSE(player.Shows("jackpot of"));

  player.Tap("OnMusicBtnClick");
  // The stored key stands for music that is off. Turning the music on removes the key instead of
  // storing another value.
  EXPECT_EQ(AppPrefs::GetString("sound_on"), "MUSICTOGGLE");
  EXPECT_EQ(std::ranges::count(edges.audio->Audible(), "music_game"), 0);
  player.Tap("OnMusicBtnClick");
  EXPECT_FALSE(AppPrefs::HasKey("sound_on"));
  EXPECT_EQ(std::ranges::count(edges.audio->Audible(), "music_game"), 1);
}

TEST_F(TableHudTest, TheInfoPopupFollowsTheGame) {
  Enter({.players = {ravi}});
  // Sends a snapshot for a table type and mode, opens the popup and returns the texts on screen.
  // The 400 ms let it finish opening, and the back key closes it so that the next call starts from
  // the bare table.
  const auto show = [&](int type, int mode) {
    Receive(500, fmt::format(R"({{"game_model":{{"match_id":"m1","game_mode":{}}},"table_info":{{"table_type":{},)"
                             R"("boot_amount":1001,"max_bet_amount":2500,"blind_limit":4,"max_players":5}},)"
                             R"("table_descriptions":{{"ak47":"Of AK47","poker":"Of Poker","p_patti":"Of Patti"}}}})",
                             mode, type));
    player.Tap("OnTableInfoClick");
    Pass(400ms);
    const auto texts = player.Texts();
    player.Key("back");
    return texts;
  };
  EXPECT_THAT(show(1, 2), testing::IsSupersetOf({"1,001", "4", "2,500", "No Limit", "5", "Of AK47"}));
  // For table type 2 the first figure is half the boot amount in whole chips: 1001 / 2 gives 500.
  EXPECT_THAT(show(2, 5), testing::IsSupersetOf({"500/1,001", "2,500", "Of Poker"}));
  EXPECT_THAT(show(3, 0), testing::IsSupersetOf({"1,001", "Of Patti"}));
}

TEST_F(TableHudTest, APrivateTableOffersNoSwitchFromTheStart) {
  // The test signs in and loads the scene itself, so that the private label is in place before the
  // Game scene starts.
  SignIn();
  auto& game = CustomGameManager::Instance();
  game.SetCurrentMatchLabel(MatchLabelModel{.is_pvt = true});
  game.currentMatchId = "m1";
  OpenSceneManager::Instance().LoadScene("Game");
  Arrive("Game");
  player.Tap("OnOptionsBtnClick");
  Pass(400ms);
  EXPECT_TRUE(player.Shows("Switch table"));
  EXPECT_FALSE(player.CanTap("optionSwitchTableBtn"));
}

TEST_F(TableHudTest, InHindiTheTickerLeavesANameThatIsAlsoAPhraseAlone) {
  // A sitting player gets no words for an action, so the line is the bare name. Looked up as a
  // phrase, it would come out translated.
  const TestPlayer india{"India", 3, PlayerState::SITTING};
  Enter({.players = {me, india}});
  LocalizationManager::Instance().LoadLocalizedText("hindi");
  Pass(2s);
  Scene().tableController.OnStartRound();
  Scene().activityLogController.UpdateTeenpattiActivity({.last_player_data = FromJson<PlayerData>(india.Json())});
  Pass(350ms);
  EXPECT_EQ(Ticker(), "खेल शुरू हो रहा है");
  Pass(500ms);
  EXPECT_EQ(Ticker(), "India");
}

TEST_F(TableHudTest, TheTickerWordsEachActionInTurn) {
  Enter({.players = {me, ravi}});
  Pass(2s);
  auto& activity = Scene().activityLogController;
  const auto by = [](const TestPlayer& who) { return FromJson<PlayerData>(who.Json()); };
  const auto teenPatti = [&](const TestPlayer& who) {
    activity.UpdateTeenpattiActivity({.last_player_data = by(who), .last_bet_amount = 2000});
  };
  const auto pokerPatti = [&](const TestPlayer& who, PPTurnActions action) {
    activity.UpdatePokerpatiActivity(
        {.last_player_data = by(who), .last_bet_amount = 150'560, .last_player_action = action});
  };
  const auto poker = [&](PokerTurnActions action) {
    activity.UpdatePokerTurnActivity(
        {.last_player_data = by(ravi), .last_bet_amount = 50, .last_player_action = action});
  };

  // All lines are queued at once and then shown for 500 ms each. The first look comes after 350
  // ms, so each later one also falls well inside the time of its line.
  teenPatti(ravi);
  teenPatti(ravi.Seen());
  teenPatti(ravi.As(PlayerState::PACKED));
  pokerPatti(ravi, PPTurnActions::RAISE);
  // SHOW and NONE together leave a single line, the bare name.
  pokerPatti(ravi, PPTurnActions::SHOW);
  poker(PokerTurnActions::NONE);
  poker(PokerTurnActions::CALL);
  // No player at the table has this id, so the request adds no line.
  activity.ShowSideShowRequestLog({.player_id = "nobody", .sideshow_player_id = "me"});
  activity.ShowSideShowRequestLog({.player_id = "Ravi", .sideshow_player_id = "me"});
  activity.ShowSideShowResultLog({.is_accepted = false, .winner_player_data = by(ravi), .loser_player_data = by(me)});

  Pass(350ms);
  for (const char* expected :
       {"Ravi has played blind of 2,000", "Ravi has played chaal of 2,000", "Ravi has packed",
        "Ravi has raised blind to 150.5 K", "Ravi", "Ravi calls 50", "Ravi has requested sideshow with me",
        "me has rejected sideshow request", "me has rejected sideshow request"}) {
    // The last line is expected twice because it stays up when nothing follows it.
    EXPECT_EQ(Ticker(), expected);
    Pass(500ms);
  }
}

}  // namespace
}  // namespace velmora
