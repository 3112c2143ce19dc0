/*
 * Works the controls around a seat, from buying in and raising to chat, gifts and side games,
 * while the hands go on. The amounts are taken from three places that must agree: the house's
 * ledger, the player's data at the table and the texts on the screen. Several tests wait for the
 * player's turn first, because the action bar is usable then and the hand stands still. Some waits
 * act or check inside their condition, so what happens on each poll is part of the test.
 */
#include <gmock/gmock.h>

#include "common/NumberConvertor.h"
#include "core/state/CustomGameManager.h"
#include "house/rules/SlotMachine.h"
#include "startup/localization/LocalizationManager.h"
#include "support/TableJourney.h"

namespace velmora {
namespace {

using NumberConvertor::NumberToCoinsFormat;
using testing::ContainsRegex;
using testing::Each;
using testing::Not;

class TableControlsJourney : public TableJourney {
 protected:
  // The house's own figure. Comparing it with CurrentChips shows whether the client has kept up.
  int64_t Wallet() { return house.ledger.Wallet(MyUserId()); }

  // Needs the player to be seated, since the player's data is dereferenced unchecked.
  static int64_t ChipsAtTable() {
    return Table().seatController.GetPlayerData(MyUserId())->player_game_data.amount_in_hand;
  }

  /// Raises by the slider, and expects the house to take exactly what it showed.
  void RaiseWith(ActionBar& bar) {
    WaitForMyTurn();
    const int64_t before = ChipsAtTable();
    // The first tap only opens the slider; the second one, after the drag, sends the raise.
    player.Tap("raiseBtn");
    player.Drag("raiseSlider", 0.13);
    // Read back from the slider, because the drag gives a position and not an amount. With 10,000
    // chips before and 400 chosen, 9,600 must be left.
    const int64_t chosen = bar.raisePanelView.raiseSlider.Value();
    // Makes sure that the drag had an effect; at the minimum the slider's value would prove
    // nothing.
    EXPECT_GT(chosen, bar.raisePanelView.raiseSlider.Min());
    player.Tap("raiseBtn");
    player.WaitUntil("the raise", [&] { return ChipsAtTable() != before; });
    EXPECT_EQ(ChipsAtTable(), before - chosen);
    EXPECT_EQ(bar.myBuyInAmount.Text(), NumberToCoinsFormat(before - chosen));
  }
};

TEST_F(TableControlsJourney, BuysInAndAddsChipsAtAChampionTable) {
  StartAsGuest();
  house.ledger.SetWallet(MyUserId(), 5'000'000);
  // The ledger is changed behind the client's back, so the client's own figure is set to match.
  CustomGameManager::Instance().SetCurrentChips(5'000'000);
  JoinTable(TableType::NORMAL, TableLevel::CHAMPION);
  const int64_t least = Table().gameController.currentTableInfoModel.buy_in_min;

  player.Tap("SIT");
  player.Drag("buyInSlider", 0.21);
  const int64_t chosen = Table().buyinView.buyInSlider.Value();
  player.Tap("BuyIn");
  player.Tap("addCoinsBuyInBtn");
  EXPECT_EQ(Wallet(), 5'000'000 - chosen);

  // The far left of the slider is the least buy-in, so the table must then hold chosen + least.
  player.Drag("buyInSlider", 0);
  player.Tap("BuyIn");
  player.WaitUntil("the chips", [&] { return ChipsAtTable() == chosen + least; });
  EXPECT_EQ(Table().teenPattiActionView.myBuyInAmount.Text(), NumberToCoinsFormat(chosen + least));
  EXPECT_EQ(CustomGameManager::Instance().CurrentChips(), 5'000'000 - chosen - least);
}

TEST_F(TableControlsJourney, APlayerWhoRunsOutIsBoughtInAgainAndPlaysOn) {
  StartAsGuest();
  JoinTable(TableType::POKER);
  player.Tap("SIT");
  player.Drag("buyInSlider", 0);
  const int64_t amount = Table().buyinView.buyInSlider.Value();
  player.Tap("autoBuyInToggle");
  player.Tap("BuyIn");
  WaitForMyTurn();

  // Read after the first buy-in, so the next change in the wallet is the automatic one.
  const int64_t before = Wallet();
  PokerPlayerActionView& bar = Table().pokerPlayerActionView;
  // The condition plays as well: it goes all in on each poll, by a direct call to the view, until
  // the wallet shows that chips were bought again.
  const auto goesAllInUntilBroke = [&] {
    bar.OnAllInClick();
    return Wallet() != before;
  };
  // The player may win many all-ins before losing everything, hence the long limit.
  player.WaitUntil("the automatic buy-in", goesAllInUntilBroke, 3600s);
  Pass(1s);
  EXPECT_EQ(CustomGameManager::Instance().CurrentChips(), before - amount);
  EXPECT_EQ(bar.myBuyInAmount.Text(), NumberToCoinsFormat(amount));
  WaitForMyTurn();
}

TEST_F(TableControlsJourney, RaisesAtPokerPatti) {
  StartSeatedAt(TableType::POKER_PATTI);
  RaiseWith(Table().pokerPattiActionView);
}

TEST_F(TableControlsJourney, RaisesAtPokerAndLeavesALaterTurnToAnAutomaticAction) {
  StartSeatedAt(TableType::POKER);
  PokerPlayerActionView& bar = Table().pokerPlayerActionView;
  RaiseWith(bar);

  // The toggle is set between hands, so the turn that it has to answer is still to come.
  player.WaitUntil("the next hand", [] { return State() == GameState::READY; }, 300s);
  player.Tap("autoCallAnyToggle", 30s);
  player.WaitUntil(
      "the automatic call",
      [&] {
        // Checked on each poll: the buttons must not appear, because the toggle acts in the
        // player's place. It switches itself off once it has been used, which ends the wait.
        EXPECT_FALSE(bar.playStatePanel.IsVisible());
        return !bar.autoCallAnyToggle.IsOn();
      },
      60s);
  EXPECT_NE(Table().seatController.GetMyPlayerState(), PlayerState::PACKED);
  EXPECT_EQ(bar.myBuyInAmount.Text(), NumberToCoinsFormat(ChipsAtTable()));
}

TEST_F(TableControlsJourney, ChatsSendsAGiftAndMakesAFriend) {
  StartSeatedAt(TableType::NORMAL);
  WaitForMyTurn();

  player.Tap("ShowChatPanel");
  player.Type("Good evening");
  player.Key("enter");
  player.Tap("😎");
  player.WaitUntil("the echo", [] { return Table().chatController.lastMessageText.Text() == "😎"; });
  // Two messages were sent, so a count of 2 shows that the echo did not add either of them again.
  EXPECT_EQ(Table().chatController.history.Count(), 2);
  player.Key("back");

  const int64_t before = Wallet();
  player.Tap("OnGiftButtonClicked#1");
  player.Tap("🥥");
  player.Tap("sendGiftButton");
  player.Key("back");
  Pass(2s);
  // The panel is closed by now, so the one match is the gift at the table.
  EXPECT_THAT(player.Texts(), testing::Contains("🥥").Times(1));
  // The gift costs 200 chips.
  EXPECT_EQ(CustomGameManager::Instance().CurrentChips(), before - 200);

  player.Tap("ClickOnSeat#1");
  player.Tap("Add Friend");
  Pass(1s);
  EXPECT_TRUE(player.Shows("Request Sent"));
}

TEST_F(TableControlsJourney, PlaysTheSideGamesWhileTheHandGoesOn) {
  StartSeatedAt(TableType::NORMAL);
  WaitForMyTurn();

  player.Tap("highLowBtn");
  const HighLowView& highLow = Table().miniGames.highLowController.highLowView;
  // The card's value stays at 0 until it has been dealt.
  player.WaitUntil("the first card", [&] { return highLow.leftCard.Value() > 0; });
  const int64_t before = Wallet();
  player.Tap("highBtn");
  player.WaitUntil("the verdict", [&] { return highLow.gameOverPanel.IsVisible(); });
  // A tie loses: after highBtn the right card must be strictly higher, so a 9 against a 9 is "YOU
  // LOST".
  EXPECT_EQ(highLow.gameOverText.Text(), highLow.rightCard.Value() > highLow.leftCard.Value() ? "YOU WON" : "YOU LOST");
  EXPECT_EQ(highLow.gameOverMoney.Text(), NumberToCoinsFormat(std::abs(Wallet() - before)));
  // Bets in the hand while the side game is still open.
  player.Tap("chaalBtn");
  player.Tap("OnHighLowCloseClick");

  player.Tap("slotGameBtn");
  const SlotView& machine = Table().miniGames.slotController.slotView;
  const std::string jackpot = machine.jackpotAmount.Text();
  // Pulling the lever down starts the spin, and it cannot be pulled again until the reels have
  // stopped.
  player.Drag("leverSlider", 0);
  EXPECT_FALSE(player.CanTap("leverSlider"));
  player.WaitUntil("the reels to stop", [&] { return player.CanTap("leverSlider"); });
  Pass(1s);
  EXPECT_NE(machine.jackpotAmount.Text(), jackpot);
  EXPECT_EQ(machine.walletAmountText.Text(), NumberToCoinsFormat(Wallet()));
}

TEST_F(TableControlsJourney, ThreeCrownsWinTheJackpotAndTheTableIsToldOnceTheReelsStand) {
  // Plays the house's own rules with a given seed, to find one whose first spin wins the jackpot.
  // The bet has to be the one that the table will place, or the result would not carry over.
  const auto spinsThreeCrowns = [](uint64_t seed) {
    house::Random random(seed);
    return house::SlotMachine().Play({.jackpot_id = 1, .bet_amount = 100}, 100, random).wonJackpot;
  };
  uint64_t luckySeed = 0;
  while (!spinsThreeCrowns(luckySeed)) ++luckySeed;

  StartSeatedAt(TableType::NORMAL);
  WaitForMyTurn();  // The house draws nothing while it waits for the player.
  player.Tap("slotGameBtn");
  const int64_t before = Wallet();
  // Replaces the generator in place, so it keeps its address for whoever refers to it, and its
  // next draw is the first one of the lucky seed. Nothing else may draw between here and the spin.
  std::destroy_at(&house.random);
  std::construct_at(&house.random, luckySeed);
  player.Drag("leverSlider", 0);

  player.Expect("Asha has won the jackpot of 10,100");
  EXPECT_TRUE(player.Shows("JACKPOT!"));
  // The jackpot of 10,100 less the bet of 100 leaves a gain of 10,000.
  EXPECT_EQ(CustomGameManager::Instance().CurrentChips(), before + 10'000);
}

TEST_F(TableControlsJourney, InHindiOnlyNamesStayEnglish) {
  StartAsGuest();
  // Loaded before the table is joined, so the table is built in Hindi and its seat button is found
  // by its Hindi text.
  LocalizationManager::Instance().LoadLocalizedText("hindi");
  JoinTable(TableType::NORMAL);
  player.Tap("बैठें");
  player.Tap("BuyIn");
  WaitForMyTurn();
  for (const char* target : {"seeCardsBtn", "ShowChatPanel", "SendQuickMessage#1", "tipButton"}) player.Tap(target);
  player.Expect("धन्यवाद Asha");
  player.Tap("closeChatBtn");
  player.Tap("OnTableInfoClick");

  // Names are capitalised, so a word in lower case gives an English sentence away.
  EXPECT_THAT(player.Texts(), Each(Not(ContainsRegex(" [a-z]{2,}|Good|High Card|Pair"))));
}

TEST_F(TableControlsJourney, AGuestChangesTheirNameInTheMenuAndSitsDownUnderIt) {
  StartAsGuest();
  player.Tap("ShowUserInfoPanelBtnClick");
  player.Tap("Change Name");
  // The box still holds "Asha" because nothing clears it, so the typed text is added to make "Asha
  // Rao".
  player.Type(" Rao");
  player.Key("enter");
  player.Tap("closeProfileBtn");

  JoinTable(TableType::NORMAL);
  SitDown();
  player.Expect("Asha Rao");
}

}  // namespace
}  // namespace velmora
