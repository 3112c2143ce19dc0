/*
 * Runs the menu scene against a scripted server and a simulated player. A test signs in, scripts
 * replies or stores preferences, then reloads the menu or drops the connection and lets simulated
 * time pass. It then checks the requests the server recorded, the stored preferences and the text
 * on screen. Replies and preferences have to be in place before the reload or drop, because that
 * is when the menu acts on them.
 */
#include "app/scenes/MenuScene.h"
#include "core/config/AppPrefs.h"
#include "core/navigation/LoadingManager.h"
#include "core/navigation/OpenSceneManager.h"
#include "core/state/CustomGameManager.h"
#include "lobby/tables/MatchListManager.h"
#include "support/ScriptedGame.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class MenuTest : public ScriptedGame {
 protected:
  static MenuScene& Menu() { return ActiveScene<MenuScene>(); }

  // Records are cleared before the load, so later checks on requests count only what this one load
  // sent. The 1500 ms cover the slowest reply scripted here, a table list that takes 500 ms.
  void ReloadMenu() {
    server.ClearRecords();
    OpenSceneManager::Instance().LoadScene("Menu");
    Pass(1500ms);
  }
};

TEST_F(MenuTest, RejoinsTheTableThatTheAccountIsStillIn) {
  SignIn();
  // The stored id and the account name different tables. The account wins: only "running" is asked
  // for.
  AppPrefs::SetString("vm.match_id", "older");
  ScriptAccount(R"({"l_m_id":"running"})");
  server.On("match.join").Fail("Match not found");
  ReloadMenu();

  EXPECT_THAT(server.Requests("match.join"), ElementsAre(R"({"match_id":"running"})"));
  // A stored id alone would make the menu ask for that table's result. A table still running takes
  // precedence, even when joining it fails.
  EXPECT_THAT(server.Rpcs("get_last_match_amount"), IsEmpty());
  EXPECT_THAT(server.Rpcs("get_game_tables"), IsEmpty());

  // The account still names the same table, so one failed join must not keep the next menu from
  // trying again.
  server.AcceptJoins();
  ReloadMenu();
  player.ExpectScene("Game");
}

TEST_F(MenuTest, ABattleThatEndedUnseenDoesNotTurnTheNextTableIntoOne) {
  SignIn();
  // The marker meets a menu load without a running table first. When a table turns up on the
  // second load, it has to open in the Game scene as an ordinary one.
  AppPrefs::SetString("user.battle", "over");
  ReloadMenu();

  ScriptAccount(R"({"l_m_id":"running"})");
  server.AcceptJoins();
  ReloadMenu();
  player.ExpectScene("Game");
}

TEST_F(MenuTest, ShowsTheLastTablesResultOnce) {
  SignIn();
  AppPrefs::SetString("vm.match_id", "last");
  // A failed request must leave the stored id in place, or the result would be lost without the
  // player having seen it.
  server.OnRpc("get_last_match_amount").Fail("busy");
  ReloadMenu();
  EXPECT_TRUE(AppPrefs::HasKey("vm.match_id"));

  const struct {
    const char* amount;
    bool won;
    bool lost;
    // Large amounts are cut, not rounded: 99,999,999 reads "99.9 M", where rounding would give
    // 100. An amount of 0 opens neither panel, so that case looks for the player's name on the
    // plain menu.
    const char* shown;
  } cases[] = {{"2500", true, false, "2,500"}, {"-99999999", false, true, "99.9 M"}, {"0", false, false, "Asha"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    // Set again for each case, since a result that has been shown removes the key.
    AppPrefs::SetString("vm.match_id", "last");
    server.OnRpc("get_last_match_amount").Reply(std::string(R"({"amount":)") + c.amount + "}");
    ReloadMenu();
    EXPECT_THAT(server.Rpcs("get_last_match_amount"), ElementsAre(HasSubstr(R"("last")")));
    EXPECT_EQ(player.Shows("you won"), c.won);
    EXPECT_EQ(player.Shows("you lost"), c.lost);
    EXPECT_TRUE(player.Shows(c.shown));
    EXPECT_FALSE(AppPrefs::HasKey("vm.match_id"));
  }
}

TEST_F(MenuTest, TheBackKeyClosesTheResultBeforeTheListThatOpenedLaterUnderIt) {
  SignIn();
  AppPrefs::SetString("vm.match_id", "last");
  server.OnRpc("get_last_match_amount").Reply(R"({"amount":5})");
  // The delay makes the list open after the result, yet still within the time ReloadMenu lets
  // pass.
  server.OnRpc("get_game_tables").After(500ms).Reply("{}");
  // The label of the last table supplies the filter for the list: POKER is sent as table_type 2,
  // together with its vip flag.
  CustomGameManager::Instance().SetCurrentMatchLabel(MatchLabelModel{.table_type = TableType::POKER, .vip = true});
  CustomGameManager::Instance().doOpenLobby = true;
  ReloadMenu();
  EXPECT_THAT(server.Rpcs("get_game_tables"),
              ElementsAre(R"({"table_type":2,"vip":true,"filter_on":false,"table_id":""})"));

  // The result lies on top although the list opened later, so the first key press closes the
  // result and leaves the list. The second closes the list and uncovers the menu.
  player.Key("back");
  Pass(500ms);
  EXPECT_FALSE(player.Shows("you won"));
  EXPECT_TRUE(player.Shows("VIP TABLES"));
  player.Key("back");
  Pass(500ms);
  EXPECT_TRUE(player.CanTap("teenPattiBtn"));
}

TEST_F(MenuTest, CongratulatesOnceForEachHigherLevel) {
  // Scripted before the sign-in, so that 3 is the first level the game learns of. That one is not
  // congratulated.
  ScriptAccount(R"({"level":3})");
  SignIn();
  EXPECT_FALSE(player.Shows("CONGRATULATIONS"));
  // Starting from 3, the first 4 is a rise. The repeated 4 and the fall to 2 are not, and neither
  // is the return to 4: a level counts only if it exceeds the highest one seen, not merely the
  // last one.
  for (const auto& [level, congratulated] : {std::pair{"4", true}, {"4", false}, {"2", false}, {"4", false}}) {
    ScriptAccount(std::string(R"({"level":)") + level + "}");
    ReloadMenu();
    EXPECT_EQ(player.Shows(std::string("YOUR LEVEL HAS INCREASED TO ") + level), congratulated) << level;
  }
}

TEST_F(MenuTest, ALevelReachedAtATableThatIsRejoinedAtOnceIsCongratulatedInTheNextMenu) {
  SignIn();
  // The new level arrives together with a running table, and the menu gives way to the game at
  // once. The level must not count as congratulated then, or the message would never appear.
  ScriptAccount(R"({"level":2,"l_m_id":"running"})");
  server.AcceptJoins();
  ReloadMenu();
  player.ExpectScene("Game");

  ScriptAccount(R"({"level":2})");
  ReloadMenu();
  player.Expect("YOUR LEVEL HAS INCREASED TO 2");
}

TEST_F(MenuTest, TheBalanceFetchedAfterADonationLeavesAJoinCovered) {
  SignIn();
  // The join stays unanswered for the whole test, so its loading cover has to stay up throughout.
  server.On("match.join").Hold();
  MatchListManager::Instance().JoinMatch("m1", false);
  ScriptAccount(R"({"c_chips":105000,"level":1})");
  // This notification makes the menu fetch the account again, which is how the new balance gets on
  // screen.
  server.PushNotification(900, R"({"msg":"Ravi has donated","sName":"Ravi"})");
  Pass(2s);
  EXPECT_EQ(Menu().menuView.coins.Text(), "105 K");
  // The second fetch fails. Neither outcome of a fetch may take away the cover or change its text,
  // because both belong to the join.
  server.On("account.get").Fail("busy", 500);
  server.PushNotification(900, R"({"msg":"Ravi has donated","sName":"Ravi"})");
  Pass(2s);

  EXPECT_TRUE(LoadingManager::Instance().IsLoading());
  EXPECT_EQ(LoadingManager::Instance().loadingText.Text(), "Joining match....");
}

TEST_F(MenuTest, PollsTheLiveCountsAndOutlivesABadReply) {
  // The first reply cannot be parsed. Polling has to carry on after it, or the counts scripted
  // below would never arrive.
  server.OnRpc("get_matches_online_users_count").Reply("nonsense");
  SignIn();
  server.ClearRecords();
  server.OnRpc("get_matches_online_users_count")
      .Reply(R"({"tp_users":1,"variation_users":2,"poker_users":150560,"vip_users":4,"pp_users":5,)"
             R"("tp_battle_users":6,"p_battle_users":7})");
  Pass(10s);

  EXPECT_THAT(server.Rpcs("get_matches_online_users_count"), SizeIs(2));
  std::vector<std::string> counts;
  for (const std::string& text : player.Texts()) {
    // The prefix is 17 characters long, so what remains is the bare count.
    if (text.starts_with("Active Players : ")) counts.push_back(text.substr(17));
  }
  // The order is that of the texts on screen, not of the reply: pp_users (5) comes before
  // vip_users (4), and p_battle_users (7) has no such text. 150560 is cut to "150.5 K", not
  // rounded up to 150.6.
  EXPECT_THAT(counts, ElementsAre("1", "2", "150.5 K", "5", "4", "6"));
}

TEST_F(MenuTest, KeepsOneSetOfReminders) {
  SignIn();
  Pass(4s);
  // The second visit to the menu must not leave a second set of reminders beside the first; each
  // would then show up twice below.
  ReloadMenu();
  Pass(4s);

  // The game waits on the Splash scene at about this time of each of the following days.
  server.GoSilent();
  std::vector<std::string> reminders;
  for (int day = 1; day <= 8; ++day) {
    Kill();
    // Subtracting the elapsed time aims at a fixed point for each day, so the 20 seconds spent in
    // each run do not add up over the eight days.
    time.clock.Advance(day * 24h - time.clock.Elapsed());
    Launch();
    time.clock.Advance(20s);
    // The list is emptied as it is read, so a reminder is counted only on the day it appeared. The
    // part before the colon is its title.
    for (const std::string& shown : std::exchange(edges.shell->notifications, {})) {
      reminders.push_back(fmt::format("{0} {1}", day, shown.substr(0, shown.find(':'))));
    }
  }
  EXPECT_THAT(reminders, ElementsAre("1 Daily Bonus", "2 Come Back", "4 Come Back", "8 Come Back"));
}

TEST_F(MenuTest, ASilentReconnectLeavesTheOpenPanelAlone) {
  SignIn();
  player.Tap("ShowSettingsPanel");
  server.Drop();
  player.Expect("Reconnected session.");
  Arrive("Menu");
  // The button lies on the settings panel, so reaching it shows that the reconnect neither closed
  // nor covered the panel.
  EXPECT_TRUE(player.CanTap("LogOut"));
}

TEST_F(MenuTest, AReconnectBringsTheBalanceAndTheTableThatWereMissed) {
  SignIn();
  // There is no ReloadMenu here: the reconnect by itself has to fetch the account.
  ScriptAccount(R"({"c_chips":4321})");
  server.Drop();
  player.Expect("4,321");

  ScriptAccount(R"({"l_m_id":"running"})");
  server.AcceptJoins();
  server.Drop();
  player.ExpectScene("Game");
}

TEST_F(MenuTest, TheRetryPopupComesAfterTheSilentAttemptsAndStays) {
  SignIn();
  server.RefuseConnections();
  server.Drop();
  // Ten seconds of refused attempts go by without covering the menu. The popup comes only later.
  Pass(10s);
  EXPECT_TRUE(player.CanTap("teenPattiBtn"));

  player.Expect("Disconnected from server.");
  // The back key must not close the popup, and a failed retry must not either: the button is
  // tapped again after both.
  player.Key("back");
  player.Tap("RetryToConnect");
  player.Expect("Can't reconnect to session.");

  server.RefuseConnections(false);
  player.Tap("RetryToConnect");
  player.Expect("Reconnected session.");
  Arrive("Menu");
  EXPECT_TRUE(player.CanTap("teenPattiBtn"));
}

TEST_F(MenuTest, ALastTableThatCannotBeReachedDoesNotCoverTheRetryPopup) {
  SignIn();
  server.RefuseConnections();
  server.Drop();
  player.Expect("Disconnected from server.");
  // Connections are possible again, but nobody has tapped retry. The reload finds a running table,
  // and whatever it does about that must leave the retry button within reach.
  server.RefuseConnections(false);
  ScriptAccount(R"({"l_m_id":"running"})");
  ReloadMenu();
  EXPECT_TRUE(player.CanTap("RetryToConnect"));
}

TEST_F(MenuTest, ALogOutForgetsTheSignInAndNothingElse) {
  SignIn();
  const std::vector<std::string> forgotten{"fb.auth_token", "gpgs.auth_token", "user.device_id", "hx.session",
                                           "vm.last_daily_bonus_collected"};
  const std::vector<std::string> kept{"music_on", "vm.match_id", "user.battle", "user.pending_ad_reward"};
  // Every key is written first, so that its absence after the log-out proves a removal.
  for (const auto& keys : {forgotten, kept}) {
    for (const std::string& key : keys) AppPrefs::SetString(key, "x");
  }
  player.Tap("ShowSettingsPanel");
  player.Tap("LogOut");
  Arrive("Login");

  for (const std::string& key : forgotten) EXPECT_FALSE(AppPrefs::HasKey(key)) << key;
  for (const std::string& key : kept) EXPECT_TRUE(AppPrefs::HasKey(key)) << key;
  // The test never sets this key. The game has written it by now, and it has to outlive the
  // log-out.
  EXPECT_TRUE(AppPrefs::HasKey("user.level"));
  EXPECT_FALSE(CustomGameManager::Instance().userModel);
}

TEST_F(MenuTest, ARefusedAvatarOrNameCanBeTriedAgain) {
  SignIn();
  server.OnRpc("update_user_data").Fail("refused");
  player.Tap("ShowUserInfoPanelBtnClick");
  server.ClearRecords();
  const auto changeBoth = [this] {
    player.Tap("changeAvatarBtn");
    player.Tap("avatar_1");
    player.Tap("avatar_7");
    player.Tap("addFriendBtn");
    player.Key("clear");
    player.Type("Meera");
    player.Tap("OnUpdateDisplayNameBtnClick");
    Pass(1500ms);
  };

  // With every update refused, the name and the picture must both be back at their former values,
  // or the next request would carry something the server never accepted.
  changeBoth();
  EXPECT_FALSE(player.Shows("Meera"));
  EXPECT_THAT(Menu().menuView.userProfileImage.Source(), HasSubstr("avatar_1."));

  server.OnRpc("update_user_data").Reply("{}");
  changeBoth();
  const auto sent = [](const std::string& name, const std::string& avatar) {
    return HasSubstr(R"("display_name":")" + name + R"(","username":"player","avatar_url":")" + avatar + '"');
  };
  // The tap on avatar_1, the account's picture in both rounds, sends nothing. In the first round
  // the name goes out with avatar_1, because avatar_7 was refused. In the second it goes out with
  // avatar_7, which was accepted just before.
  EXPECT_THAT(server.Rpcs("update_user_data"), ElementsAre(sent("Asha", "avatar_7"), sent("Meera", "avatar_1"),
                                                           sent("Asha", "avatar_7"), sent("Meera", "avatar_7")));
  EXPECT_EQ(Menu().menuView.userNameText.Text(), "Meera");
  EXPECT_THAT(Menu().menuView.userProfileImage.Source(), HasSubstr("avatar_7."));
}

TEST_F(MenuTest, ASwitchTakesEffectWhenItsKnobArrives) {
  SignIn();
  SettingsView& settings = Menu().settingsView;
  settings.SetSettingsViewStatus(true);
  settings.ToggleOption(0);
  Pass(100ms);
  // A second toggle while the knob is still moving is ignored. If it counted, the switch would end
  // up where it began and the key would be missing below.
  settings.ToggleOption(0);
  EXPECT_FALSE(AppPrefs::HasKey("music_on"));
  Pass(500ms);
  EXPECT_EQ(AppPrefs::GetString("music_on"), "SOUNDTOGGLE");
  EXPECT_FALSE(AppPrefs::HasKey("sound_on"));

  // Each switch moves on its own, so toggling three at once holds none of them up. Option 0 goes
  // back, which removes its key instead of storing another value.
  for (const int option : {0, 1, 2}) settings.ToggleOption(option);
  Pass(500ms);
  EXPECT_FALSE(AppPrefs::HasKey("music_on"));
  EXPECT_EQ(AppPrefs::GetString("sound_on"), "MUSICTOGGLE");
}

}  // namespace
}  // namespace velmora
