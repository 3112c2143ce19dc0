/*
 * Plays hands at the four table types through the buttons on the screen, and compares what the
 * table shows with the wallet, with the pots won and with the same table rebuilt after a pause.
 * PlayUntil does the driving: it polls a condition and between polls taps the first button on
 * offer, so a test steers its hand by the order of its list. Each phase of a test starts where the
 * condition of the one before first held, so the phases depend on their order. The helpers read
 * the live views, and their answers can change whenever time passes.
 */
#include <fmt/format.h>

#include "common/NumberConvertor.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "support/TableJourney.h"

namespace velmora {
namespace {

using NumberConvertor::NumberToCoinsFormat;
using Names = std::vector<std::string>;

/// Whole hands against the house's players.
class HandsJourney : public TableJourney {
 protected:
  static SeatController& Seats() { return Table().seatController; }
  static Rows<SeatView>& AllSeats() { return Seats().seatsParentView.seatViewsList; }
  static SeatView& MySeat() { return *Seats().GetSeatView(MyUserId()); }
  // The client's own figure for the wallet, not the house's ledger.
  static int64_t Wallet() { return CustomGameManager::Instance().CurrentChips(); }

  /// Taps the first of `choices` that is on offer, until `done`.
  void PlayUntil(const std::string& what, const Names& choices, const std::function<bool()>& done) {
    // The order of choices is the strategy: a button is tapped only while none before it can be,
    // and an empty list just waits. The condition comes before each step, so nothing more is
    // tapped once it holds. The count grows by 250 ms a round, so the limit is 7,200 rounds, and
    // rounds with a tap last longer than they count.
    for (Duration played{}; !done(); played += 250ms) {
      ASSERT_LT(played, 30min) << "never came to " << what;
      // Looked at on each round, so a seat lost along the way is taken again and the play can go
      // on.
      if (!Seats().IsPlayerSitting()) SitDown();
      // The side show's partner is picked by tapping a seat and not a button, so this question
      // goes before the choices. It relies on a pulsing seat being there while the question is
      // open.
      if (Seats().IsAskingSideShow()) {
        const SeatView* partner = AllSeats().Find([](SeatView& seat) { return seat.sideShowPulse.IsVisible(); });
        player.Tap(fmt::format("ClickOnSeat#{}", partner->GetSeatNo()));
      } else if (const auto choice = std::ranges::find_if(choices, [&](auto& name) { return player.CanTap(name); });
                 choice != choices.end()) {
        player.Tap(*choice);
        // A tap gets 500 ms in all before the next look at the buttons, twice as long as a round
        // without one.
        Pass(250ms);
      }
      Pass(250ms);
    }
  }

  static bool Any(const std::function<bool(SeatView&)>& matches) { return AllSeats().Find(matches) != nullptr; }
  // The winner may be another seat. The player need only have stayed in, with their own hand named
  // and their seat not packed, so a hand that the player folded does not end the wait.
  static bool IsShowdownWon() {
    return Any([](SeatView& seat) { return seat.winStatePanel.IsVisible(); }) &&
           Any([](SeatView& seat) { return seat.handInfoPanel.IsVisible(); }) &&
           Seats().GetPlayerSeatView().handInfoText.IsVisible() && !MySeat().packStatepanel.IsVisible();
  }

  /// Gets up between two hands: the chips on the screen must be the ones that the house pays back.
  void ExpectTheChipsShownAreTrue(const Names& choices) {
    // Between hands, with no play state on the seat, the seat's amount can be compared with what
    // standing up returns. The choices only bring the running hand to its end.
    PlayUntil("ready", choices, [] {
      return State() == GameState::READY && Seats().IsPlayerSitting() && !MySeat().playStatePanel.IsVisible();
    });
    const std::string shown = MySeat().coinsAmount.Text();
    // Must be read while still seated: standing up pays the table chips into the wallet, and the
    // difference is the sum to compare. It goes through the same formatter as the seat's text.
    const int64_t before = Wallet();
    player.Tap("OnOptionsBtnClick");
    player.Tap("standupBtn");
    player.WaitUntil("standing", [] { return !Seats().IsPlayerSitting(); });
    EXPECT_EQ(NumberToCoinsFormat(Wallet() - before), shown);
    EXPECT_FALSE(Logged("has no seat"));
  }

  /// All that the table says about the hand.
  static std::string Describe() {
    // One string holds the whole table, so a single comparison covers it and a failure prints both
    // tables in full. A card is written as its id, with a star if it is highlighted.
    std::string text;
    const auto addCards = [&](const Rows<CardSlot>& cards) {
      for (const CardSlot& card : cards) text += fmt::format(" {}{}", card.CardId(), card.IsHighlighted() ? "*" : "");
    };
    for (SeatView& seat : AllSeats()) {
      if (seat.GetPlayerId().empty()) continue;
      // The chips are left blank once the hand is over, so a difference in them does not count in
      // that phase.
      text += fmt::format("\n{} {} at {}: playing {}, packed {}, all in {}, dealer {}, token {}, on turn {},",
                          seat.titleText.Text(), State() == GameState::OVER ? "" : seat.coinsAmount.Text(),
                          seat.GetPlace().x(), seat.playStatePanel.IsVisible(), seat.packStatepanel.IsVisible(),
                          seat.allInPanel.IsVisible(), seat.dealerIcon.IsVisible(), seat.token.IsVisible(),
                          seat.timerImage.IsVisible());
      addCards(seat.cardView.userCards);
    }
    addCards(Seats().GetPlayerSeatView().cardView.userCards);
    addCards(Seats().communityCardView.communityCards);
    const TableView& table = Table().tableController.tableView;
    // The text of a hidden pot panel is left out, since it could be stale without anyone seeing
    // it.
    return text + (table.mainPotPanel.IsVisible() ? " pot " + table.mainPotValue.Text() : "");
  }

  /// Comes back from the background, which rebuilds the table from a snapshot.
  void ExpectTheSameTableAfterARejoin() {
    const std::string before = Describe();
    // Without this the line logged when the table was first entered would satisfy the wait below
    // at once.
    log.clear();
    player.SetPaused(true);
    player.SetPaused(false);
    // The log line alone is not enough: the seats must be filled too before they can be described.
    player.WaitUntil("the snapshot", [&] { return Logged("GameController Start called") && !AllSeats().IsEmpty(); });
    // Kept short because the hand goes on meanwhile. A longer wait could change the turn or the
    // chips and fail the comparison for a reason that has nothing to do with the snapshot.
    Pass(100ms);
    EXPECT_EQ(Describe(), before);
  }

  // Sitting is checked first because MySeat dereferences the player's seat.
  static bool IsMyTurn() { return Seats().IsPlayerSitting() && MySeat().timerImage.IsVisible(); }
};

TEST_F(HandsJourney, TeenPatti) {
  StartSeatedAt(TableType::NORMAL);
  // The list has no seeCardsBtn, so the first turn is played without looking at the cards.
  PlayUntil("blind", {"chaalBtn"}, [&] { return Logged("Client Sending Data = SendTurnData"); });
  // Accepting and asking for side shows come ahead of betting. A hand shown while the state is
  // still INPLAY comes from a side show and not from the showdown.
  PlayUntil("sideshow", {"sideShowAcceptBtn", "seeCardsBtn", "sideShowBtn", "chaalBtn", "allInBtn"}, [] {
    return State() == GameState::INPLAY && Any([](SeatView& seat) { return seat.handInfoPanel.IsVisible(); });
  });
  // From here side shows are refused, and SHOW comes before chaalBtn so that the hand is ended as
  // soon as that is possible.
  const Names seen = {"sideShowRejectBtn", "seeCardsBtn", "SHOW", "chaalBtn", "allInBtn"};
  PlayUntil("showdown", seen, IsShowdownWon);
  PlayUntil("packed", {"foldBtn"}, [] { return Seats().GetMyPlayerState() == PlayerState::PACKED; });
  ExpectTheChipsShownAreTrue({"foldBtn"});
}

TEST_F(HandsJourney, Variations) {
  StartSeatedAt(TableType::VARIATION);
  // Folding passes the hands quickly until the choice of the variation falls to the player.
  PlayUntil("choice", {"foldBtn"}, [&] { return player.CanTap("ak47Btn"); });
  player.Tap("ak47Btn");
  player.WaitUntil("the deal", [] { return State() == GameState::INPLAY; });
  EXPECT_EQ(Seats().GetGameMode(), GameMode::AK47);
  // With rJokerBtn first, the joker game is picked the next time the choice comes round.
  const Names choices = {"rJokerBtn", "sideShowRejectBtn", "seeCardsBtn", "SHOW", "chaalBtn", "allInBtn"};
  PlayUntil("joker", choices, [] {
    return Any([](SeatView& seat) { return seat.cardView.userCards.Find(std::mem_fn(&CardSlot::IsJoker)); });
  });
  ExpectTheChipsShownAreTrue(choices);
}

TEST_F(HandsJourney, PokerPatti) {
  StartSeatedAt(TableType::POKER_PATTI);
  // One tap on raiseBtn opens the slider and the next sends the raise, so PlayUntil needs two
  // rounds for it.
  PlayUntil("raise", {"raiseBtn", "chaalBtn"}, [&] { return player.Shows("Asha has raised"); });
  PlayUntil("showdown", {"sideShowRejectBtn", "allInBtn", "chaalBtn"}, IsShowdownWon);
  ExpectTheChipsShownAreTrue({"foldBtn"});
}

TEST_F(HandsJourney, Poker) {
  StartSeatedAt(TableType::POKER);
  PlayUntil("showdown", {"checkBtn", "callBtn", "allInBtn"}, IsShowdownWon);
  const auto marked = [](const Rows<CardSlot>& cards) {
    int count = 0;
    for (const CardSlot& card : cards) count += card.IsHighlighted();
    return count;
  };
  // A poker hand is five cards, so the marks on the board and in the player's own hand must add up
  // to that, as 3 + 2 or 4 + 1 do.
  EXPECT_EQ(marked(Seats().communityCardView.communityCards) + marked(Seats().GetPlayerSeatView().cardView.userCards),
            5);

  // Everything in, hand after hand, until a short stack makes a side pot.
  std::vector<PotWinnerData> pots;
  // Keeps the winners from the latest message with this opcode. pots is declared before watch, so
  // it is destroyed after it.
  const auto watch = HalvexSessionManager::Instance()._Socket().OnMatchState.Subscribe([&](const auto& message) {
    if (message.opcode == 604) pots = FromJson<PGameOverData>(message.body).pot_winner_data;
  });
  PlayUntil("a side pot", {"raiseBtn", "allInBtn", "callBtn", "checkBtn"}, [&] {
    // The condition also acts. Once a first tap on raiseBtn has opened the slider, it is pulled to
    // its far end here, before the same round taps raiseBtn again and sends the raise.
    if (player.CanTap("raiseSlider")) player.Drag("raiseSlider", 1);
    return pots.size() > 1;
  });
  player.WaitUntil("an empty pot", [] { return Table().tableController.tableView.mainPotValue.Text() == "0"; });
  for (const PotWinnerData& pot : pots) {
    // A winner's seat number is the index of the seat's row. Winners of the side pots must be
    // marked just like those of the main pot.
    for (const auto& [id, winner] : pot.winners_list) EXPECT_TRUE(AllSeats()[winner.seat_no].winStatePanel.IsVisible());
  }
  ExpectTheChipsShownAreTrue({"foldBtn"});
}

// HandsJourney already brings the test fixture, so only the parameter interface is added.
// TestWithParam would bring in testing::Test a second time.
class RejoinJourney : public HandsJourney, public testing::WithParamInterface<TableType> {};

TEST_P(RejoinJourney, EveryPhaseLooksTheSameFromASnapshot) {
  StartSeatedAt(GetParam());
  const Names choices = {"muflisBtn", "sideShowRejectBtn", "seeCardsBtn", "SHOW",
                         "checkBtn",  "callBtn",           "chaalBtn",    "allInBtn"};
  Pass(2500ms);
  ASSERT_EQ(State(), GameState::READY);
  ExpectTheSameTableAfterARejoin();
  if (GetParam() == TableType::VARIATION) {
    // The empty list taps nothing, so the selection is still open when the table is compared.
    PlayUntil("selection", {}, [] { return State() == GameState::MODE_SELECTION; });
    ExpectTheSameTableAfterARejoin();
  }
  PlayUntil("own turn", {"muflisBtn"}, IsMyTurn);
  ExpectTheSameTableAfterARejoin();
  // Describe says nothing of the action bar, so its return after the rejoin is checked here.
  player.WaitUntil("the action bar", [&] { return player.CanTap("foldBtn"); });
  // The player's open cards are part of this phase: the snapshot has to bring them back face up
  // while the turn is someone else's.
  PlayUntil("another's turn", choices, [] {
    return Seats().GetPlayerSeatView().IsHandFaceUp() && !IsMyTurn() &&
           Any([](SeatView& seat) { return seat.timerImage.IsVisible() && seat.timerImage.Value() < 0.02; });
  });
  ExpectTheSameTableAfterARejoin();
  PlayUntil("a showdown", choices, [] {
    return State() == GameState::OVER && Any([](SeatView& seat) { return seat.handInfoPanel.IsVisible(); });
  });
  ExpectTheSameTableAfterARejoin();
}

INSTANTIATE_TEST_SUITE_P(Games, RejoinJourney,
                         testing::Values(TableType::NORMAL, TableType::VARIATION, TableType::POKER,
                                         TableType::POKER_PATTI),
                         [](const auto& game) { return ToString(game.param); });

}  // namespace
}  // namespace velmora
