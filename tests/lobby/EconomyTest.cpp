/*
 * Checks how the daily bonus, the VIP purchase and advert rewards deal with the server's answers,
 * refusals included. Each test signs in, scripts replies to the calls, acts through the player or
 * by loading the Menu, and then compares the stored preferences, the recorded requests and the
 * screen. The bonus tests share one preference, which decides whether the next Menu asks the
 * server at all.
 */
#include <QDateTime>

#include "app/scenes/MenuScene.h"
#include "core/config/AppPrefs.h"
#include "core/navigation/OpenSceneManager.h"
#include "core/state/CustomGameManager.h"
#include "platform/device/Device.h"
#include "support/ScriptedGame.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Holds the user id and the time of the last bonus, as in "me,2030-01-02 08:00:00".
constexpr auto kMarker = "vm.last_daily_bonus_collected";

class EconomyTest : public ScriptedGame {
 protected:
  /// Whether a new Menu asks for the bonus.
  bool AsksForTheBonus() {
    // Drops earlier requests, so that only those of the Menu loaded next are counted.
    server.ClearRecords();
    OpenSceneManager::Instance().LoadScene("Menu");
    Pass(100ms);
    return !server.Rpcs("get_daily_bonus").empty();
  }
};

TEST_F(EconomyTest, AsksForTheBonusUnlessThisUserHadItToday) {
  SignIn();
  // Taken from the test's own clock, so the case for today holds whenever the test runs.
  const std::string today = QDateTime::fromMSecsSinceEpoch(time.clock.NowMs()).toString("yyyy-MM-dd").toStdString();
  // A date ahead of today still counts as collected. A marker of another user, or one with an
  // unreadable or missing date, does not keep the Menu from asking.
  const std::pair<std::string, bool> cases[] = {
      {"me," + today + " 00:00:01", false},
      {"me,2031-01-01 10:00:00", false},
      {"me,2029-12-30 23:59:59", true},
      {"other," + today + " 10:00:00", true},
      {"me,soon", true},
      {"me", true},
  };
  for (const auto& [marker, asks] : cases) {
    AppPrefs::SetString(kMarker, marker);
    EXPECT_EQ(AsksForTheBonus(), asks) << marker;
  }
}

TEST_F(EconomyTest, OnlyAGrantedOrCollectedBonusCountsAsCollected) {
  SignIn();
  // Codes 0 and 6 store the server's time, cut to whole seconds: both " UTC" and ".000" are
  // dropped. Another code, an unreadable time or a reply that is not JSON stores nothing.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"error_code":0,"date_time":"2030-01-02 08:00:00 UTC"})", "me,2030-01-02 08:00:00"},
      {R"({"error_code":6,"date_time":"2030-01-02 08:00:00.000"})", "me,2030-01-02 08:00:00"},
      {R"({"error_code":9,"date_time":"2030-01-02 08:00:00 UTC"})", ""},
      {R"({"error_code":0,"date_time":"x"})", ""},
      {"nonsense", ""},
  };
  for (const auto& [reply, marker] : cases) {
    // A marker left by the previous case could keep the Menu from asking, and the new reply would
    // never be read.
    AppPrefs::DeleteKey(kMarker);
    server.OnRpc("get_daily_bonus").Reply(reply);
    ASSERT_TRUE(AsksForTheBonus());
    EXPECT_EQ(AppPrefs::GetString(kMarker), marker) << reply;
  }
}

TEST_F(EconomyTest, ScrollsToTodaysTileAsFarAsTheListGoes) {
  SignIn();
  const struct {
    int day;
    double position;
    int outlined;
  } cases[] = {{4, 0.48, 4}, {2, 0, 2}, {7, 1, 0}, {-1, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    server.OnRpc("get_daily_bonus")
        .Reply(R"({"bonus_items_list":[{"day_number":1},{"day_number":2},{"day_number":3},{"day_number":4}],"day":)" +
               std::to_string(c.day) + "}");
    AsksForTheBonus();
    Pass(2500ms);
    const DailyBonusView& view = ActiveScene<MenuScene>().dailyBonusView;
    EXPECT_EQ(view.scrollbar.Value(), c.position);
    ASSERT_EQ(view.bonusItemViewList.Count(), 4);
    for (int day = 1; day <= 4; ++day) {
      EXPECT_EQ(view.bonusItemViewList[day - 1].outlinePanel.IsVisible(), day == c.outlined) << day;
    }
  }

  // The server has credited the bonus only after answering the profile.
  ScriptAccount(R"({"c_chips":123000})");
  player.Tap("collectBonusBtn");
  // 123000 is shown in short form, so this text proves that the new balance has reached the
  // screen.
  player.Expect("123 K");
}

TEST_F(EconomyTest, ARefusedVipPurchaseChangesNothingAndOffersAgain) {
  SignIn();
  player.Tap("vipTablesBtn");
  player.Expect("50,000");
  for (const auto& [code, title] : {std::pair{"2", "Not Enough Coins"}, {"9", "Error"}}) {
    // The refusal also carries is_vip true and a balance of 1, which the checks at the end expect
    // to be ignored because the error code is not 0.
    server.OnRpc("update_vip_status")
        .Reply(std::string(R"({"message":"Not today.","is_vip":true,"c_chips":1,"error_code":)") + code + "}");
    player.Tap("buyVipBtn");
    player.Expect(title);
    player.Expect("Not today.");
    player.Tap("ClosePurchasedVipPanel");
  }
  player.Expect("50,000");
  // One request for each of the two refusals, which shows that the offer could be taken up again.
  EXPECT_THAT(server.Rpcs("update_vip_status"), ElementsAre(R"({"become_vip":true})", R"({"become_vip":true})"));
  EXPECT_THAT(server.Rpcs("get_game_tables"), IsEmpty());
  EXPECT_EQ(CustomGameManager::Instance().CurrentChips(), 100'000);
  EXPECT_FALSE(CustomGameManager::Instance().Metadata().is_vip);
}

TEST_F(EconomyTest, AnAdvertRewardStaysPendingUntilTheServerAnswers) {
  SignIn();
  server.OnRpc("reward_chips_on_ad_view").Fail("busy");
  Device::Instance().adverts.OnRewarded.Raise({"chips", 1});
  Pass(1s);
  EXPECT_EQ(AppPrefs::GetString("user.pending_ad_reward"), "chips");

  // Any answer settles the pending reward, even one with an error code, but here neither the
  // balance of 1 nor the 500 chips may be taken over.
  server.OnRpc("reward_chips_on_ad_view").Reply(R"({"c_chips":1,"reward_chips":500,"error_code":13})");
  Device::Instance().adverts.OnRewarded.Raise({"chips", 1});
  Pass(1s);
  EXPECT_FALSE(AppPrefs::HasKey("user.pending_ad_reward"));
  EXPECT_EQ(CustomGameManager::Instance().CurrentChips(), 100'000);
  EXPECT_FALSE(player.CanTap("rewardOkBtn"));
}

TEST_F(EconomyTest, OtherBuildsUseTheTestUnitAndSayWhenNoAdvertLoads) {
  // Set before signing in, so that it already applies when the launch configuration is read.
  options.environment = Environment::Development;
  server.OnUrl(kLaunchConfigUrl)
      .Reply(R"({"ServerHost_D":"game.test","ServerPort_D":7000,"AppVersion":"1.0",)"
             R"("AdMobAndroidVideoRewardUnitIdPro":"unit-pro","AdMobAndroidVideoRewardUnitIdTest":"no such unit"})");
  SignIn();
  EXPECT_TRUE(Logged("App id got is : no such unit"));

  player.Tap("showAdsBtn");
  player.Tap("noAdvertOkBtn");
  // The second attempt is logged and a third is not, so loading stops after two.
  EXPECT_TRUE(Logged("trying for adds 2"));
  EXPECT_FALSE(Logged("trying for adds 3"));
}

}  // namespace
}  // namespace velmora
