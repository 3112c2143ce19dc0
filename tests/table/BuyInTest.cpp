/*
 * Checks the buy-in dialog against different wallets and limits. Each test opens it for a seat or
 * for a re-buy, moves its controls, and reads the amounts shown or the request sent. The local
 * player starts out standing, so that sitting down is still ahead.
 */
#include <gmock/gmock.h>

#include "support/ScriptedTable.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class BuyInTest : public ScriptedTable {
 protected:
  void SetUp() override { Enter({.state = GameState::WAITING, .players = {{"me", -1, PlayerState::STANDING}}}); }

  // The wallet is set first because the dialog limits its offer by it.
  static BuyInView& Open(int64_t wallet, int64_t min, int64_t proposed, int64_t max) {
    CustomGameManager::Instance().SetCurrentChips(wallet);
    Scene().buyinView.SetupBuyIn(BuyInType::ON_SIT_ON_SEAT, 2,
                                 {.buy_in_min = min, .buy_in_max = max, .buy_in_auto = proposed});
    return Scene().buyinView;
  }

  static std::string Shown(const BuyInView& view) {
    return view.buyInAmountText.Text() + " leaves " + view.walletAmountText.Text();
  }
};

TEST_F(BuyInTest, NeverOffersMoreThanTheWallet) {
  struct Case {
    int64_t wallet;
    std::string atFirst;
    std::string atTheTop;
  };
  // With 3,000 chips the proposed 5,000 is out of reach, so the dialog starts at the minimum of
  // 2,000 and ends at the wallet. With 1,500 not even the minimum is covered, and it offers 0.
  for (const Case& each :
       {Case{50'000, "5,000 leaves 45,000", "20,000 leaves 30,000"},
        Case{3'000, "2,000 leaves 1,000", "3,000 leaves 0"}, Case{1'500, "0 leaves 1,500", "0 leaves 1,500"}}) {
    const BuyInView& view = Open(each.wallet, 2'000, 5'000, 20'000);
    EXPECT_EQ(Shown(view), each.atFirst);
    player.Drag("buyInSlider", 1);
    EXPECT_EQ(Shown(view), each.atTheTop);
  }
}

TEST_F(BuyInTest, StepsAndSendsLargeAmountsExactly) {
  const BuyInView& view = Open(900'000'000'000, 16'777'217, 16'777'219, 500'016'777'227);
  player.Tap("DecreaseBuyIn");
  EXPECT_EQ(view.buyInSlider.Value(), 16'777'217);
  for (const char* control : {"IncreaseBuyIn", "autoBuyInToggle", "BuyIn"}) player.Tap(control);
  // A step is a tenth of the range: 500,000,000,010 / 10 = 50,000,000,001, added to the minimum of
  // 16,777,217. The step down before it stopped at that minimum.
  EXPECT_THAT(server.Sent(100), ElementsAre(R"({"seat_no_model":{"seat_no":2},)"
                                            R"("buy_in_model":{"buy_in_amount":50016777218,"auto_buy_in":true}})"));
}

TEST_F(BuyInTest, TheAutomaticBuyInIsOfferedAtEverySittingAndAtNoReBuy) {
  Scene().tableController.tableView.OnBuyInClick();
  player.Expect("Add chips");
  EXPECT_FALSE(player.CanTap("autoBuyInToggle"));
  player.Key("back");
  EXPECT_TRUE(Open(50'000, 2'000, 5'000, 20'000).autoBuyInToggle.IsVisible());
  EXPECT_THAT(server.Sent(120), testing::IsEmpty());
}

}  // namespace
}  // namespace velmora
