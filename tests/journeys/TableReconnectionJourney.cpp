/*
 * Plays hands at a table while the line is cut, goes silent or the app is paused, and checks that
 * the player gets back to the same seat, cards, pot and chips. Each parameterised test seats the
 * player, waits for a phase and calls Suffer, which causes the fault given by the parameter and
 * waits for the rebuilt table. Look takes a snapshot, and on the player's own turn the ones from
 * before and after are compared whole. The last suite keeps the server unreachable and goes
 * through the disconnect popup instead.
 */
#include "core/session/HalvexSessionManager.h"
#include "support/Heard.h"
#include "support/TableJourney.h"

namespace velmora {
namespace {

enum class Fault { Cut, SilentlyDead, Background, CutInBackground };

// The enumerator's value is the index, so the names must follow the order of Fault: Background is
// 2 and gives "Background". An enumerator without a name makes at() throw.
std::string NameOf(const testing::TestParamInfo<Fault>& fault) {
  return std::array{"Cut", "SilentlyDead", "Background", "CutInBackground"}.at(static_cast<size_t>(fault.param));
}

/// What a player would notice if it had changed.
struct Sight {
  int seatNo = -1;
  std::vector<int> cards;
  std::string pot;
  std::string chips;
  bool isMyTurn = false;

  // Being defaulted, this compares a newly added field without further work, whereas PrintTo has
  // to be extended by hand for failures to show it.
  bool operator==(const Sight&) const = default;
  friend void PrintTo(const Sight& sight, std::ostream* out) {
    *out << "seat " << sight.seatNo << ", cards " << testing::PrintToString(sight.cards) << ", pot " << sight.pot
         << ", chips " << sight.chips << (sight.isMyTurn ? ", on turn" : "");
  }
};

class TableReconnectionJourney : public TableJourney, public testing::WithParamInterface<Fault> {
 protected:
  /// Returns once the table has been rebuilt, which must take no tap.
  void Suffer() {
    // Listening starts before the fault, so that a reload during the switch is counted too.
    Heard loads(Engine::Instance().Scenes().OnSceneLoaded);
    switch (GetParam()) {
      case Fault::Cut: line.Cut(); break;
      case Fault::SilentlyDead:
        line.Stall();
        // The line comes back only after the client has given up the connection; restored earlier,
        // it could carry on without any reload.
        player.WaitUntil("the silence to be noticed",
                         [] { return !HalvexSessionManager::Instance().IsConnectedToServer; });
        line.Restore();
        break;
      case Fault::Background:
      case Fault::CutInBackground:
        player.SetPaused(true);
        // The line goes down after the pause and is restored before the app resumes, so the player
        // returns to a working line.
        if (GetParam() == Fault::CutInBackground) line.GoDown();
        Pass(1s);
        line.Restore();
        player.SetPaused(false);
        break;
    }
    // A seated player alone proves nothing, as the table from before the fault could still answer;
    // a scene load must have been heard as well.
    player.WaitUntil(
        "the table", [&] { return !loads.raised.empty() && Table().seatController.IsPlayerSitting(); }, 5s);
    Arrive("Game");
    Pass(400ms);
  }

  /// Own cards first, then the board.
  Sight Look() const {
    auto& seats = Table().seatController;
    Sight sight{.seatNo = seats.GetMyPlayerSeatNo(),
                .pot = Table().tableController.tableView.mainPotValue.Text(),
                .chips = seats.GetSeatView(MyUserId())->coinsAmount.Text(),
                .isMyTurn = player.CanTap("foldBtn")};
    for (const auto* cards : {&seats.GetPlayerSeatView().cardView.userCards, &seats.communityCardView.communityCards}) {
      for (const CardSlot& card : *cards) {
        // Slots without a face are skipped, so the count tells the phase: 0 while playing blind, 3
        // once Teen Patti cards are seen, 2 before poker's flop and 5 after it.
        if (card.CardId() != CardSlot::kNoFace) sight.cards.push_back(card.CardId());
      }
    }
    return sight;
  }

  // Call this on the player's own turn, when nobody else can move the pot or the chips. The
  // ASSERTs leave only this function, not the test that called it.
  void ExpectToComeBackOnTurn(size_t cardsOnShow) {
    Pass(2s);
    const Sight before = Look();
    ASSERT_TRUE(before.isMyTurn);
    ASSERT_EQ(before.cards.size(), cardsOnShow);
    Suffer();
    EXPECT_EQ(Look(), before);
  }

  void WaitFor(GameState state) {
    player.WaitUntil("the next phase", [&] { return State() == state; }, 300s);
  }

  void PlayAWholeHandFrom(TableType type) {
    StartSeatedAt(type);
    const int seatNo = Look().seatNo;
    WaitFor(GameState::READY);
    Suffer();
    WaitForMyTurn();
    ExpectToComeBackOnTurn(0);
    player.Tap("seeCardsBtn");
    ExpectToComeBackOnTurn(3);

    // The others play on meanwhile, so only the player's own things stay the same.
    const Sight played = Look();
    player.Tap("chaalBtn");
    Pass(200ms);
    Suffer();
    EXPECT_EQ(Look().cards, played.cards);
    // The bet has been paid, so equal chips would mean that the move was lost in the reconnection.
    EXPECT_NE(Look().chips, played.chips);

    WaitFor(GameState::OVER);
    Suffer();
    WaitFor(GameState::INPLAY);
    Suffer();  // during the deal
    WaitForMyTurn();
    EXPECT_EQ(Look().seatNo, seatNo);
    // A new hand starts blind, so no card of the previous one may still show.
    EXPECT_THAT(Look().cards, testing::IsEmpty());
    player.Tap("chaalBtn");
  }
};

TEST_P(TableReconnectionJourney, InEachPhaseOfTeenPatti) { PlayAWholeHandFrom(TableType::NORMAL); }

TEST_P(TableReconnectionJourney, InEachPhaseOfPokerPatti) { PlayAWholeHandFrom(TableType::POKER_PATTI); }

TEST_P(TableReconnectionJourney, WhileChoosingAVariation) {
  StartSeatedAt(TableType::VARIATION);
  // Folds every turn until the choice of the joker falls to the player.
  while (!player.CanTap("jokerBtn")) {
    player.WaitUntil(
        "a turn or the choice", [&] { return player.CanTap("foldBtn") || player.CanTap("jokerBtn"); }, 300s);
    if (player.CanTap("foldBtn")) player.Tap("foldBtn");
  }
  Suffer();
  player.Tap("jokerBtn");

  WaitForMyTurn();
  // Sight does not hold the joker, so it is compared separately.
  const double joker = Table().variationView.jokerCard.Value();
  ExpectToComeBackOnTurn(0);
  EXPECT_TRUE(player.Shows("Wild cards"));
  EXPECT_EQ(Table().variationView.jokerCard.Value(), joker);
}

TEST_P(TableReconnectionJourney, WhileAskedForASideShow) {
  StartSeatedAt(TableType::NORMAL);
  const auto isAsked = [] { return Table().seatController.sideshowView.sideshowParent.IsVisible(); };
  // This reference belongs to the table from before the fault and is used only in the loop;
  // isAsked looks the table up anew on each call.
  const auto& bar = Table().teenPattiActionView.playStatePanel;
  while (!isAsked()) {
    player.WaitUntil("a turn or the question", [&] { return isAsked() || bar.IsVisible(); }, 300s);
    if (isAsked()) break;
    // In Teen Patti a side show is between players who have seen their cards, so blind play would
    // not bring the question.
    if (player.CanTap("seeCardsBtn")) player.Tap("seeCardsBtn");
    player.Tap("chaalBtn");
    Pass(500ms);
  }
  Suffer();
  player.Tap("sideShowRejectBtn");
  player.Expect("Asha has rejected sideshow request", 5s);
}

TEST_P(TableReconnectionJourney, BeforeAndAfterPokersFlop) {
  StartSeatedAt(TableType::POKER);
  WaitForMyTurn();
  ExpectToComeBackOnTurn(2);
  // Checks or calls until two own cards and the three of the flop are visible, 2 + 3 = 5.
  while (Look().cards.size() < 5) {
    player.Tap(player.CanTap("checkBtn") ? "checkBtn" : "callBtn");
    WaitForMyTurn();
  }
  ExpectToComeBackOnTurn(5);

  player.Tap("foldBtn");
  WaitFor(GameState::OVER);
  Suffer();
  WaitForMyTurn();
  EXPECT_EQ(Look().cards.size(), 2);
}

// Four faults times five tests make 20 runs, with names such as InEachPhaseOfTeenPatti/Cut.
INSTANTIATE_TEST_SUITE_P(, TableReconnectionJourney,
                         testing::Values(Fault::Cut, Fault::SilentlyDead, Fault::Background, Fault::CutInBackground),
                         NameOf);

using ServerStaysAwayJourney = TableJourney;

TEST_F(ServerStaysAwayJourney, BothButtonsOfTheDisconnectPopupWork) {
  StartSeatedAt(TableType::NORMAL);
  line.GoDown();
  Pass(10s);
  EXPECT_FALSE(player.CanTap("DoReconnect")) << "the silent attempts come first";
  // The button was not there a moment ago, so this tap has to wait for it to appear.
  player.Tap("DoReconnect");
  player.Expect("Couldn't reconnect to server.");

  line.Restore();
  player.Tap("DoReconnect");
  WaitForMyTurn();
  player.Tap("chaalBtn");

  line.GoDown();
  player.Tap("GoToMenuDirect", 20s);
  Arrive("Menu");
  player.Expect("Disconnected from server.");
}

}  // namespace
}  // namespace velmora
