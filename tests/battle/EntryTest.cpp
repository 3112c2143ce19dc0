/*
 * Checks the way from the menu to a battle table: the sums behind a bet, the popup with its ladder
 * of bets, and the rejoining of a battle that is still running. The fixture feeds the ladder in
 * through the remote config, and the tests then compare the popup's figures, the join requests
 * that reached the scripted server and the scene that opens. Replies have to be scripted before
 * the step that asks for them, be it the sign-in, a tap or the loading of the menu.
 */
#include <limits>

#include "app/scenes/MenuScene.h"
#include "battle/entry/BattleManager.h"
#include "clubs/service/ClubManager.h"
#include "common/battle/Stakes.h"
#include "core/config/AppPrefs.h"
#include "core/config/RemoteConfig.h"
#include "core/navigation/OpenSceneManager.h"
#include "core/state/CustomGameManager.h"
#include "support/ScriptedGame.h"
#include "support/Started.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The chips must exceed the bet plus a tenth of it. For 15 that is 16.5, so 16 is too little and
// 17 will do. The rows of eighteen nines differ by a single chip, which a double could not tell
// apart at that size, and the last one has a sum beyond int64_t.
TEST(BattleStakes, AreExactAndNeverOverflow) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  const struct {
    int64_t bet, chips;
    bool affordable;
  } cases[] = {{1000, 1100, false},
               {1000, 1101, true},
               {15, 16, false},
               {15, 17, true},
               {999'999'999'999'999'999, 1'099'999'999'999'999'998, false},
               {999'999'999'999'999'999, 1'099'999'999'999'999'999, true},
               {kMax - 5, kMax, false}};
  for (const auto& [bet, chips, affordable] : cases) EXPECT_EQ(Battle::CanAfford(chips, bet), affordable) << chips;
  // The most to win is four times the bet, as in 4,000 for 1,000. Here that would overflow, so the
  // largest value stands in for it.
  EXPECT_EQ(Battle::MostToWin(kMax / 2), kMax);
}

class BattleEntry : public ScriptedGame {
 protected:
  // `bets` is a JSON array, pasted unquoted into the config, so a test can pass an empty or
  // unsorted one.
  void OpenPopup(const std::string& bets) {
    server.OnRpc("fetch_remote_config")
        .Reply(R"({"game_config":{"PushwellAppId":"push","TpBattleBets":)" + bets + "}}");
    SignIn();
    ClubManager::Instance().memberOfGroup = true;
    player.Tap("battleBtn");
  }

  static BattleInfoView& Popup() { return ActiveScene<MenuScene>().battleInfoView; }
  // The bet, the commission and the most to win, in this order.
  static std::string Figures() {
    return Popup().currentBetText.Text() + " " + Popup().commissionText.Text() + " " + Popup().uptoWinText.Text();
  }

  // What a request carries as its match id is either a plain id, for a rejoin, or the JSON text of
  // the wanted table type and bet.
  std::vector<std::string> Joins() {
    std::vector<std::string> ids;
    for (const auto& request : server.Requests("match.join")) ids.push_back(Json::Parse(request)["match_id"].AsText());
    return ids;
  }
};

// The ladder becomes 1,000, 2,000, 5,000 and opens at its lowest bet, so the first tap down
// changes nothing. Two taps up reach 5,000, and the third stays there.
TEST_F(BattleEntry, TheLadderIsSortedStopsAtItsEndsAndIsRememberedByTheNextMenu) {
  OpenPopup("[5000,1000,2000]");
  player.Tap("decBtn");
  EXPECT_EQ(Figures(), "1,000 100 4,000");
  for (int tap = 0; tap < 3; ++tap) player.Tap("incBtn");
  EXPECT_EQ(Figures(), "5,000 500 20,000");
  EXPECT_FALSE(Popup().incBtn.IsSelected());
  // Half way along three steps is the middle bet, 2,000, which the next menu has to show again.
  player.Drag("betSlider", 0.5);

  // With this flag the menu opens the popup by itself; nobody taps `battleBtn` this time.
  BattleManager::Instance().openBattlePopup = true;
  ScriptAccount(R"({"c_chips":4242,"level":1})");
  OpenSceneManager::Instance().LoadScene("Menu");
  Pass(1s);
  EXPECT_TRUE(player.CanTap("OnJoinBattleClick"));
  EXPECT_EQ(Figures(), "2,000 200 8,000");
  EXPECT_EQ(Popup().myChips.Text(), "4,242");
}

// The ladder holds one bet for each outcome: 0 is invalid, 100,000 is more than the player can
// afford, and 1,000 goes out. The first two must be stopped before a request is made.
TEST_F(BattleEntry, OnlyAValidAndAffordableBetIsSentAndARefusalIsShown) {
  OpenPopup("[0,1000,100000]");
  player.Tap("OnJoinBattleClick");
  player.Expect("Invalid bet value");
  player.Drag("betSlider", 1);
  player.Tap("OnJoinBattleClick");
  player.Expect("Not Enough Chips");
  player.Key("back");
  EXPECT_THAT(Joins(), IsEmpty());

  server.On("match.join").Fail("battle table is full");
  player.Tap("decBtn");
  player.Tap("OnJoinBattleClick");
  player.Expect("battle table is full");
  // The refused request was sent too, so it is recorded. The popup stays open after the refusal,
  // and the same button can try again.
  EXPECT_THAT(Joins(), ElementsAre(R"({"table_type":0,"bet_amount":1000})"));

  server.On("match.join").Reply(R"({"match_id":"b1","label":""})");
  player.Tap("OnJoinBattleClick");
  player.ExpectScene("TpBattle");
  EXPECT_EQ(CustomGameManager::Instance().currentMatchId, "b1");
}

// With no bet to show, the popup stays shut and the reason goes to the log.
TEST_F(BattleEntry, AnEmptyLadderOpensNothing) {
  OpenPopup("[]");
  EXPECT_FALSE(Popup().battleInfoPopup.IsVisible());
  EXPECT_TRUE(Logged("Bets not found"));
}

// The account's `l_m_id` makes the menu rejoin that battle without a tap. When the join fails, the
// stored key has to go as well.
TEST_F(BattleEntry, AFailedRejoinForgetsTheBattle) {
  SignIn();
  AppPrefs::SetString("user.battle", "stale");
  ScriptAccount(R"({"c_chips":100,"level":1,"l_m_id":"b7"})");
  server.On("match.join").Fail("Match not found");
  OpenSceneManager::Instance().LoadScene("Menu");
  player.Expect("Match not found");
  EXPECT_THAT(Joins(), ElementsAre("b7"));
  EXPECT_FALSE(AppPrefs::HasKey("user.battle"));
}

// A label with `bet_amount` leads to the battle scene and one with `boot_amount` to the other
// game. The key left by the first join is still set at the second, and must not sway the choice.
TEST_F(BattleEntry, TheLastMatchsLabelDecidesTheSceneWhateverTheDeviceRemembers) {
  SignIn();
  ScriptAccount(R"({"c_chips":100,"level":1,"l_m_id":"running"})");
  server.AcceptJoins(R"({"bet_amount":500})");
  OpenSceneManager::Instance().LoadScene("Menu");
  player.ExpectScene("TpBattle");
  Pass(100ms);

  ASSERT_TRUE(AppPrefs::HasKey("user.battle"));
  server.AcceptJoins(R"({"boot_amount":100})");
  OpenSceneManager::Instance().LoadScene("Menu");
  player.ExpectScene("Game");
  EXPECT_FALSE(AppPrefs::HasKey("user.battle"));
}

// The label arrives as JSON inside a JSON string, so it has to be parsed a second time to fill
// `labelModel`.
TEST_F(BattleEntry, TheLookUpReadsTheBattleAndItsLabel) {
  SignIn();
  server.OnRpc("get_active_battle").Reply(R"({"match_id":"b1","label":"{\"bet_amount\":500,\"total_sitting\":3}"})");
  BattleMatchModel found;
  Started lookUp(BattleManager::GetTpBattleMatch({.bet_amount = 500}, [&](const auto& battle) { found = battle; }, {}));
  Pass(20ms);
  EXPECT_THAT(server.Rpcs("get_active_battle"), ElementsAre(R"({"table_type":0,"bet_amount":500})"));
  EXPECT_EQ(found.match_id, "b1");
  EXPECT_EQ(found.labelModel.total_sitting, 3);
}

}  // namespace
}  // namespace velmora
