/*
 * Plays whole battles through the screen, from first launch to the return to the menu, against a
 * house running in the same test. The fixture takes the player to a seat, plays or watches the
 * rounds, and adds up the expected winnings in `won` as they are shown. At the end the balance on
 * screen, in the client's state and in the house's ledger must agree with that sum. The later
 * cases interrupt a battle in four ways and expect it to go on with the same cards.
 */
#include "app/scenes/MenuScene.h"
#include "app/scenes/TpBattleScene.h"
#include "common/NumberConvertor.h"
#include "core/config/AppPrefs.h"
#include "core/state/CustomGameManager.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using Cards = std::vector<int32_t>;
using NumberConvertor::NumberToCoinsFormat;

class BattleJourney : public Journey {
 protected:
  // The bet and commission belong to the second step of the ladder, which `JoinBattle` reaches
  // with one tap on `incBtn`. They must change together with that step.
  static constexpr int64_t kBet = 2'500;
  static constexpr int64_t kCommission = 250;
  static constexpr Duration kWholeRound = 60s;

  /// From a first launch, by way of the open club, to a seat at the second bet of the ladder.
  void JoinBattle() {
    StartAsGuest();
    for (const char* target : {"clubBtn", "searchInput"}) player.Tap(target);
    player.Type("ROYAL");
    player.Tap("searchBtn");
    Pass(1s);
    player.Tap("joinBtn");
    Await("leaveClub");
    player.Key("back");
    // Read just before the bet is placed, so that the stake and the commission both count in the
    // difference checked at the end.
    chipsBefore = Wallet();
    for (const char* target : {"battleBtn", "incBtn", "OnJoinBattleClick"}) player.Tap(target);
    Arrive("TpBattle");
  }

  // A failed `ASSERT` here returns from this helper alone; the test that called it carries on.
  void AwaitDeal() {
    player.Expect("Arrange Your Cards...");
    ASSERT_EQ(Mine().myCards.Cards().size(), 12u);
  }

  // Takes two taps, one on the card and one on the slot. Both positions count from 0.
  void Move(int handPlace, int slot) {
    player.Tap("myCards#" + std::to_string(handPlace));
    player.Tap("turnCards#" + std::to_string(slot));
  }

  /// Fills the empty slots from the hand and presses Go when the turn comes.
  void PlayTurn() {
    for (int slot = 0; slot < 3; ++slot) {
      // The hand is read again for each slot, because every move leaves a gap in it. With place 0
      // empty and a card at place 1, `first - hand.begin()` gives 1. Slots that are already filled
      // are skipped, so a half-laid turn can be finished.
      const Cards hand = Mine().myCards.Places();
      const auto first = std::ranges::find_if(hand, [](int32_t id) { return id != Battle::kNoCard; });
      if (Mine().turnCards[slot].IsEmpty()) Move(static_cast<int>(first - hand.begin()), slot);
    }
    player.Tap("goBtn", kWholeRound);
  }

  /// Waits for the round's end, and adds the player's share of its pot to `won`.
  void WatchPayout(const std::string& heading) {
    player.Expect(heading, kWholeRound);
    int winners = 0;
    for (const Battle::BattleSeatView& seat : Table().seatController.battleSeatsParentView.seats) {
      winners += seat.winStatePanel.IsVisible();
      // The player's own cards appear in the open panel when that is visible, and otherwise in the
      // seat's view like anyone else's.
      const Cards shown = seat.ownPanelOpen.IsVisible() ? Mine().turnCards.Cards() : seat.cardView.Cards();
      EXPECT_EQ(shown.size(), 3u) << seat.titleText.Text();
    }
    ASSERT_GT(winners, 0);
    // Each round pays out a pot of `kBet`, split evenly in whole chips: two winners get 1,250
    // each, three get 833.
    if (Table().seatController.GetSeatView(MyUserId())->winStatePanel.IsVisible()) won += kBet / winners;
  }

  /// From the start of `round`, or from its middle if the player has not played yet, to the Menu.
  void PlayToTheEnd(int round, bool pressGo = true) {
    // The last round is left out of the loop because it needs no play: its three cards are
    // expected to be in the slots already.
    for (; round < Battle::kLastRound; ++round) {
      if (pressGo) PlayTurn();
      WatchPayout("Round Over");
      player.Expect("starting new round");
    }
    EXPECT_EQ(Mine().turnCards.Cards().size(), 3u);
    WatchPayout("Game Over");
    // A player whose one win was a round shared by two ends 1,500 down: 2,500 and 250 paid, 1,250
    // won.
    ExpectMenuWith(chipsBefore - kBet - kCommission + won);
  }

  void ExpectMenuWith(int64_t chips) {
    Arrive("Menu");
    // The result dialog is not there on every way back to the menu, so it is closed only if it
    // shows.
    if (player.Shows("OK")) player.Tap("resultOkBtn");
    Await("OnJoinBattleClick");
    const BattleInfoView& popup = ActiveScene<MenuScene>().battleInfoView;
    EXPECT_EQ(popup.myChips.Text(), NumberToCoinsFormat(chips));
    EXPECT_EQ(CustomGameManager::Instance().CurrentChips(), chips);
    EXPECT_EQ(Wallet(), chips);
    EXPECT_FALSE(AppPrefs::HasKey("user.battle"));
  }

  // Waits until the control can be tapped but does not tap it.
  void Await(const std::string& target) {
    player.WaitUntil(target, [&] { return player.CanTap(target); });
  }
  int64_t Wallet() { return house.ledger.Wallet(MyUserId()); }
  // Looks up the scene on every call. An interruption replaces the scene, so a reference kept
  // across one would dangle.
  static TpBattleScene& Table() { return ActiveScene<TpBattleScene>(); }
  static Battle::BattleMyPlayerSeatView& Mine() { return Table().seatController.GetPlayerSeatView(); }

  int64_t chipsBefore = 0;
  int64_t won = 0;
};

TEST_F(BattleJourney, AClubMemberSortsPlaysEveryRoundAndReturnsWithTheRightBalance) {
  JoinBattle();
  AwaitDeal();
  player.Tap("OnSortClick");
  // Ids 13 apart have the same rank: 1, 14 and 27 all give 0. Cards of equal rank may therefore
  // stand in any order.
  EXPECT_TRUE(std::ranges::is_sorted(Mine().myCards.Cards(), std::greater(), [](int32_t id) { return (id - 1) % 13; }));
  PlayToTheEnd(0);

  player.Tap("OnJoinBattleClick");
  Arrive("TpBattle");
  AwaitDeal();
}

TEST_F(BattleJourney, TurnsWhoseTimeRunsOutArePlayedByTheHouse) {
  JoinBattle();
  AwaitDeal();
  Pass(20s);
  // Go is never pressed, yet `WatchPayout` still expects three cards from every seat, the player's
  // included.
  PlayToTheEnd(0, false);
}

TEST_F(BattleJourney, LeavingBeforeTheDealCostsNothing) {
  JoinBattle();
  player.Tap("OnExitClick");
  player.Tap("OnLeaveGameClick");
  // Neither the bet nor the commission is kept when the player leaves before the deal.
  ExpectMenuWith(chipsBefore);
}

TEST_F(BattleJourney, ABattleLeftWhileTheLineWasDownIsStillABattleAtTheNextStart) {
  JoinBattle();
  AwaitDeal();
  const Cards hand = Mine().myCards.Cards();
  player.Tap("OnExitClick");
  // The line goes down before the player confirms, so the menu appears without the house having
  // heard of the leaving. The battle is still running there, and the next launch returns to it.
  line.GoDown();
  player.Tap("OnLeaveGameClick");
  player.ExpectScene("Menu");

  line.Restore();
  Launch();
  Arrive("TpBattle");
  EXPECT_EQ(Mine().myCards.Cards(), hand);
}

TEST_F(BattleJourney, ChatAndGiftsPassThroughTheHouseToTheSeats) {
  JoinBattle();
  AwaitDeal();
  for (const char* target : {"ShowChatPanel", "Good luck!", "closeChatBtn"}) player.Tap(target);
  Pass(500ms);
  // Exactly one copy is allowed: the sender's message must not appear again when the house passes
  // it on.
  EXPECT_THAT(player.Texts(), testing::Contains("Good luck!").Times(1));

  const int64_t before = Wallet();
  for (const char* target : {"OnGiftButtonClicked#1", "🥥", "toggleButton", "sendGiftButton"}) player.Tap(target);
  player.Key("back");
  Pass(2s);
  const int64_t landed = std::ranges::count(player.Texts(), "🥥");
  EXPECT_GE(landed, 3);
  // Every gift that landed costs 200, so three of them take 600 from the wallet.
  EXPECT_EQ(Wallet(), before - 200 * landed);
  EXPECT_EQ(CustomGameManager::Instance().CurrentChips(), Wallet());
}

enum class Interruption { CutLine, LongOutage, Background, Restart };
// Names are looked up by the position of a case in `testing::Values`, so this order, the enum's
// and that list's must stay the same.
constexpr std::array kInterruptionNames{"CutLine", "LongOutage", "Background", "Restart"};

class InterruptedBattle : public BattleJourney, public testing::WithParamInterface<Interruption> {
 protected:
  void Interrupt() {
    // A `QPointer` becomes null when its object is destroyed. Waiting for that makes sure `Arrive`
    // sees the rebuilt scene and not the old one, which has the same name.
    const QPointer<QObject> before = &Table();
    switch (GetParam()) {
      case Interruption::CutLine: line.Cut(); break;
      case Interruption::LongOutage:
        line.GoDown();
        player.Expect("Couldn't reconnect to server.");
        line.Restore();
        player.Tap("DoReconnect");
        break;
      case Interruption::Background:
        player.SetPaused(true);
        Pass(2s);
        player.SetPaused(false);
        break;
      case Interruption::Restart: Launch(); break;
    }
    player.WaitUntil("a new scene", [&] { return before.isNull(); });
    Arrive("TpBattle");
  }
};

TEST_P(InterruptedBattle, GoesOnWithTheSameHand) {
  JoinBattle();
  AwaitDeal();
  const std::string battleId = Table().gameController.gameModel.match_id;
  PlayTurn();
  WatchPayout("Round Over");
  player.Expect("new round started");
  player.Tap("OnSortClick");
  // Leaves the turn half laid, with one card in the middle slot and Go not pressed. The sorted
  // hand and this card must both outlast the interruption.
  Move(4, 1);
  Pass(200ms);
  const Cards hand = Mine().myCards.Cards();
  const Cards turnSlots = Mine().turnCards.Places();

  Interrupt();
  EXPECT_EQ(Table().gameController.gameModel.match_id, battleId);
  EXPECT_EQ(Mine().myCards.Cards(), hand);
  // `Places` keeps the empty slots, so the card has to come back in the same slot and not merely
  // be present.
  EXPECT_EQ(Mine().turnCards.Places(), turnSlots);
  // Starts from round 1, as round 0 was played and counted in `won` before the interruption.
  PlayToTheEnd(1);
}

INSTANTIATE_TEST_SUITE_P(, InterruptedBattle,
                         testing::Values(Interruption::CutLine, Interruption::LongOutage, Interruption::Background,
                                         Interruption::Restart),
                         [](const auto& run) { return kInterruptionNames[run.index]; });

}  // namespace
}  // namespace velmora
