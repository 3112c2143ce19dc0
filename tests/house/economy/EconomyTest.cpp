/*
 * Checks the ways chips are given out or spent outside play: the daily bonus, VIP status and
 * adverts, and the board that ranks players by chips. Each test calls the house as a visitor would
 * and compares the reply with the wallet. Days pass by moving the manual clock, and wallets are
 * set directly where a limit has to be met exactly.
 */
#include "../HouseTest.h"

namespace velmora::house {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::StartsWith;

class EconomyTest : public HouseTest {
 protected:
  Visitor& ann = Guest("Ann");
};

TEST_F(EconomyTest, TheBonusIsPaidOnceADay) {
  const std::string reply = ann.Rpc("get_daily_bonus");
  EXPECT_THAT(reply, StartsWith(R"({"bonus_items_list":[{"day_number":1,"reward":5000,"is_bonus_collected":true},)"
                                R"({"day_number":2,"reward":7500,"is_bonus_collected":false},)"));
  // The last digit of the day and the time are left open, so the pattern does not depend on the
  // exact start of the clock.
  EXPECT_THAT(reply, ContainsRegex(R"("day":1,"date_time":"2030-01-0. ..:..:00\.000","error_code":0)"));
  EXPECT_THAT(ann.Rpc("get_daily_bonus"), HasSubstr(R"("error_code":6)"));
  EXPECT_EQ(ann.Chips(), 105'000);
}

TEST_F(EconomyTest, TheBonusRunBeginsAgainAfterSevenDaysOrAMissedOne) {
  std::vector<int64_t> days;
  // The first bonus is taken at once and the next eight a day apart, so the eighth starts the run
  // again at day 1. The final gap of two days misses one, which also leads back to day 1.
  for (const int daysLater : {0, 1, 1, 1, 1, 1, 1, 1, 1, 2}) {
    clock.Advance(daysLater * 24h);
    days.push_back(Json::Parse(ann.Rpc("get_daily_bonus"))["day"].AsInteger());
  }
  EXPECT_THAT(days, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 1, 2, 1));
  // A full run of seven days pays 137,500. The three after it are days 1, 2 and 1: 5000 + 7500 +
  // 5000 = 17,500.
  EXPECT_EQ(ann.Chips(), 100'000 + 137'500 + 17'500);
}

TEST_F(EconomyTest, VipIsPaidForOnce) {
  const auto buy = [&] { return ann.Rpc("update_vip_status", R"({"become_vip":true})"); };
  // The price is 40,000, so this is one chip short.
  house.ledger.SetWallet(ann.id, 39'999);
  EXPECT_EQ(buy(),
            R"({"error_code":2,"message":"You need more chips to become a VIP.","is_vip":false,"c_chips":39999})");
  house.ledger.SetWallet(ann.id, 90'000);
  // A call without a body does not count as a wish to buy.
  EXPECT_THAT(ann.Rpc("update_vip_status"), StartsWith(R"({"error_code":10,)"));
  EXPECT_FALSE(house.accounts.Get(ann.id).isVip);

  // The second purchase succeeds as well but takes nothing: 90,000 - 40,000 leaves 50,000 both
  // times.
  for (int i = 0; i < 2; ++i) EXPECT_THAT(buy(), ContainsRegex(R"("error_code":0,.*"is_vip":true,"c_chips":50000)"));
  EXPECT_TRUE(house.accounts.Get(ann.id).isVip);
}

TEST_F(EconomyTest, AdvertsPayUpToADailyLimit) {
  const auto watch = [&] { return ann.Rpc("reward_chips_on_ad_view"); };
  EXPECT_EQ(watch(), R"({"c_chips":105000,"reward_chips":5000,"message":"","error_code":0})");
  for (int i = 1; i < 20; ++i) watch();
  // Twenty adverts at 5000 have paid 100,000 on top of the first 100,000. The twenty-first pays
  // nothing.
  EXPECT_EQ(watch(), R"({"c_chips":200000,"reward_chips":0,"message":"No more free chips today.","error_code":13})");
  clock.Advance(24h);
  EXPECT_THAT(watch(), StartsWith(R"({"c_chips":205000,)"));
}

TEST_F(EconomyTest, TheChipsBoardCountsStakesAndRanksTheOwnersAskedFor) {
  const std::string bob = Guest("Bob").id;
  house.ledger.SetWallet(ann.id, 9'000'000'000);
  house.ledger.SetWallet(bob, 1);
  // Leaves 4,000,000,000 in the wallet, but the score below is still 9,000,000,000. Both sums are
  // beyond 32 bits, and the score travels as text.
  ASSERT_TRUE(house.ledger.Stake("m1", ann.id, 5'000'000'000));
  const std::string nameless = SignIn("new phone").id;

  const Json board = Json::Parse(ann.Post(
      "leaderboard.list", Fill(R"({"leaderboard_id":"chips","owner_ids":["$","$"],"limit":1})", bob, nameless)));
  EXPECT_EQ(
      board["records"].Dump(),
      Fill(R"([{"owner_id":"$","username":"$","score":"9000000000","rank":"1","submissions":0,"metadata":$}])", ann.id,
           house.accounts.Get(ann.id).username,
           QuoteJson(R"({"player_display_name":"Ann","player_avatar_url":"avatar_3","hands_won":0,"club_name":""})")));
  // The account without a name is left out, although it was asked for. Bob is found far down the
  // board because the limit of 1 does not apply to the owners asked for.
  ASSERT_EQ(board["owner_records"].Items().size(), 1u);
  EXPECT_EQ(board["owner_records"].Items()[0]["rank"].AsText(), "42");
  EXPECT_EQ(ann.Post("leaderboard.list", R"({"leaderboard_id":"accounts"})"), "404 Leaderboard not found.");
}

}  // namespace
}  // namespace velmora::house
