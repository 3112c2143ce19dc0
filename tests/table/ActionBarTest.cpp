/*
 * Plays scripted turns at the card tables and checks which actions the bars offer and send. A test
 * seats the players, gives the local player a turn with message 702, taps controls and compares
 * the JSON that the server recorded, for most turns under code 200. Message 701 ends the turn.
 * Other tests measure the drawn raise panel, so that it hides nothing that the player needs during
 * a turn.
 */
#include <QQuickItem>

#include <gmock/gmock.h>

#include <set>

#include "support/Drawn.h"
#include "support/ScriptedTable.h"
#include "tools/driver/Screen.h"

namespace velmora {
namespace {

using drawn::Footprint;
using drawn::IsOfType;
using drawn::OfType;
using drawn::Pieces;
using drawn::SceneRect;
using testing::ElementsAre;
using testing::IsEmpty;

// Climbs the visual parents from a control inside the panel to the panel itself, and returns null
// if none encloses it.
QQuickItem* RaisePanelOf(QQuickItem& control) {
  QQuickItem* item = &control;
  while (item && !IsOfType(*item, "RaisePanelView")) item = item->parentItem();
  return item;
}

class ActionBarTest : public ScriptedTable {
 protected:
  // Reads the members me and ravi at the time of the call, so a test that wants other player
  // states must change them first.
  void SitAt(TableType type, TableLevel level = TableLevel::BEGINNER) {
    Enter({.type = type, .level = level, .players = {me, ravi, {"Meera", 2}}});
  }

  // Takes the inside of the player_turn_info object without its braces; the doubled braces in the
  // format are literal ones. A flag that is left out counts as not allowed. The turn goes to seat
  // 0, where me sits.
  void GiveTurn(const std::string& turnInfo) {
    Receive(702, fmt::format(R"({{"turn_data":{{"last_seat_no":-1,"next_turn_seat_no":0,"next_turn_timeout":{}}},)"
                             R"("player_turn_info":{{{}}}}})",
                             In(20s), turnInfo));
    Pass(300ms);
  }

  // Reports me as the last player and passes the turn to seat 1. The current value of me is sent,
  // so changing it beforehand also changes the state that the client learns.
  void EndMyTurn() {
    Receive(701, fmt::format(R"({{"last_player_data":{},"next_turn_seat_no":1,"next_turn_timeout":{}}})", me.Json(),
                             In(20s)));
    Pass(300ms);
  }

  /// Taps the controls in order and returns the one turn that they sent.
  std::string Play(const std::vector<std::string>& controls) {
    // Records of earlier turns would otherwise be part of the result. No turn gives an empty
    // string, and two are joined by " and ", so a control that sends twice fails the comparison.
    server.ClearRecords();
    for (const std::string& control : controls) player.Tap(control);
    Pass(300ms);
    return fmt::format("{}", fmt::join(server.Sent(200), " and "));
  }

  static int ChipsInFlight() { return Scene().seatController.seatsParentView.flights.Count(); }

  TestPlayer me{"me", 0};
  TestPlayer ravi = TestPlayer{"Ravi", 1}.Seen();
};

// Every case gets the same turn with a bet of 100 and a raise of 200. Raising and lowering again
// leads back to 100, all-in sends the 5,000 chips, and folding sends 0.
TEST_F(ActionBarTest, EachTeenPattiButtonSendsItsTurn) {
  SitAt(TableType::NORMAL);
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"PLAY BLIND"}, R"({"bet_amount":100,"is_all_in":false,"is_fold":false,"is_show":false})"},
      {{"increaseBetBtn", "chaalBtn"}, R"({"bet_amount":200,"is_all_in":false,"is_fold":false,"is_show":false})"},
      {{"increaseBetBtn", "decreaseBetBtn", "SHOW"},
       R"({"bet_amount":100,"is_all_in":false,"is_fold":false,"is_show":true})"},
      {{"allInBtn"}, R"({"bet_amount":5000,"is_all_in":true,"is_fold":false,"is_show":false})"},
      {{"foldBtn"}, R"({"bet_amount":0,"is_all_in":false,"is_fold":true,"is_show":false})"},
  };
  for (const auto& [controls, sent] : cases) {
    GiveTurn(R"("can_play":true,"can_show":true,"can_allin":true,"current_bet":100,"raised_bet":200)");
    EXPECT_EQ(Play(controls), sent);
    // The bar must close on sending, before the server has confirmed anything; otherwise a second
    // tap could send another turn.
    EXPECT_FALSE(player.CanTap("foldBtn"));
  }
}

TEST_F(ActionBarTest, OffersOnlyWhatTheTurnAllowsAndNothingAfterIt) {
  // With seen cards the button reads CHAAL instead of PLAY BLIND.
  me = me.Seen();
  SitAt(TableType::NORMAL);
  GiveTurn(R"("can_play":true,"current_bet":400)");
  EXPECT_TRUE(player.CanTap("CHAAL"));
  for (const char* control : {"increaseBetBtn", "decreaseBetBtn", "sideShowBtn", "allInBtn", "raiseBtn"}) {
    EXPECT_FALSE(player.CanTap(control)) << control;
  }

  EndMyTurn();
  // The buttons are gone by now, so the handlers are called directly to show that they too refuse
  // to send once the turn is over.
  Scene().teenPattiActionView.OnChaalClick();
  Scene().teenPattiActionView.OnFoldClick();
  EXPECT_THAT(server.Sent(200), IsEmpty());
}

TEST_F(ActionBarTest, TheShowButtonDoesWhatItSaysAndTheChipsFlyOnce) {
  me = me.Seen();
  SitAt(TableType::NORMAL);
  GiveTurn(R"("can_play":true,"can_show":true,"can_sideshow":true,"current_bet":200)");
  // Choosing a side show only starts the selection of a seat, and cancelling leaves it. Neither
  // sends a turn nor moves chips.
  EXPECT_EQ(Play({"SIDESHOW", "sideShowCancelBtn", "SIDESHOW"}), "");
  EXPECT_EQ(ChipsInFlight(), 0);

  Scene().seatController.GetSeatView(1)->ClickOnSeat();
  Pass(300ms);
  EXPECT_THAT(server.Sent(210), ElementsAre(R"({"sideshow_player_id":"Ravi"})"));
  EXPECT_EQ(ChipsInFlight(), 1);
  // The bet of 200 is taken from the 5,000 as soon as the request goes out.
  EXPECT_TRUE(player.Shows("4,800"));
  EXPECT_FALSE(player.CanTap("sideShowCancelBtn"));

  // Lets the first chips land; the count of 1 below then belongs to the show alone.
  Pass(2s);
  GiveTurn(R"("can_play":true,"can_show":true,"current_bet":200)");
  EXPECT_THAT(Play({"SHOW"}), testing::HasSubstr(R"("is_show":true)"));
  EXPECT_EQ(ChipsInFlight(), 1);
}

TEST_F(ActionBarTest, PokerPattiRaisesExactlyAndToNineTenthsAtMost) {
  SitAt(TableType::POKER_PATTI);
  // The minimum is 2^24 + 1, which a float cannot hold, and the maximum is far beyond the exact
  // integers of a double, so any detour through floating point changes the amounts sent.
  const std::string turn = R"("can_chaal":true,"can_raise":true,"can_allin":true,"chaal_bet":500,)"
                           R"("raised_min_bet":16777217,"raised_max_bet":9000000000000000019)";
  // The checkpoints divide the way from the minimum to nine tenths of the maximum into quarters.
  // The top is 8100000000000000017, rounded down; a quarter of its distance to 16777217 is
  // 2024999999995805700, and adding the minimum gives 2025000000012582917 for checkpoint 1.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"OnRaiseCheckpointsClick#0", "16777217"},
      {"OnRaiseCheckpointsClick#1", "2025000000012582917"},
      {"OnRaiseCheckpointsClick#4", "8100000000000000017"},
  };
  for (const auto& [checkpoint, amount] : cases) {
    GiveTurn(turn);
    EXPECT_EQ(Play({"raiseBtn", checkpoint, "raiseBtn"}), R"({"raised_amount":)" + amount + R"(,"player_action":4})");
  }

  // With the panel open, the chaal button still sends the plain bet of 500 as action 3, and closes
  // the panel.
  GiveTurn(turn);
  EXPECT_EQ(Play({"raiseBtn", "chaalBtn"}), R"({"raised_amount":500,"player_action":3})");
  EXPECT_FALSE(player.CanTap("raiseSlider"));
}

TEST_F(ActionBarTest, PokerPattisRaisePanelLeavesEverySeatAndButtonInReach) {
  Enter({.type = TableType::POKER_PATTI, .players = {me, ravi, {"Meera", 2}, {"Kabir", 3}, {"Tara", 4}}});
  GiveTurn(R"("can_chaal":true,"can_raise":true,"chaal_bet":500,"raised_min_bet":1000,"raised_max_bet":5000)");
  player.Tap("raiseBtn");
  Pass(500ms);
  ASSERT_TRUE(player.CanTap("raiseSlider"));
  for (const char* control : {"ClickOnSeat#0", "ClickOnSeat#1", "ClickOnSeat#2", "ClickOnSeat#3", "ShowChatPanel",
                              "highLowBtn", "slotGameBtn", "OnOptionsBtnClick", "OnTableInfoClick"}) {
    EXPECT_TRUE(player.CanTap(control)) << control;
  }
}

class PokersRaisePanel : public ActionBarTest, public testing::WithParamInterface<QSize> {};

// Compares what the open raise panel draws with the places of all seats, both card views and the
// controls outside it, and names whatever is covered.
TEST_P(PokersRaisePanel, LeavesTheSeatsTheButtonsAndTheBoardInSight) {
  options.windowSize = GetParam();
  // Every seat taken, the player at the bottom where the server puts every player, and the whole board dealt.
  Players everybody = {me};
  for (const char* name : {"Ravi", "Meera", "Kabir", "Tara", "Ishaan", "Simran", "Rohan", "Priya"}) {
    // The size before each insertion is the next free seat: me has 0, Ravi gets 1 and Priya 8.
    everybody.push_back({name, static_cast<int>(everybody.size())});
  }
  Enter({.type = TableType::POKER,
         .players = everybody,
         .seatOffset = 4,
         .more = R"("tp_game_data":{},"pp_game_data":{},"poker_game_data":{"cards_data":{"cards_id_list":[13,2]},)"
                 R"("community_cards_data":{"community_cards_list":[26,39,7,8,22]}})"});
  GiveTurn(R"("can_call":true,"call_bet":200,"can_raise":true,"raised_min_bet":400,"raised_max_bet":5000)");
  player.Tap("raiseBtn");
  Pass(500ms);
  ASSERT_TRUE(player.CanTap("raiseSlider"));

  const Screen screen(player.Window());
  const QQuickItem* panel = RaisePanelOf(*screen.Find("raiseSlider").front());
  std::vector<std::pair<std::string, QRectF>> inSight;
  const auto seats = screen.Find("ClickOnSeat");
  ASSERT_EQ(seats.size(), 9);
  for (const QQuickItem* seat : seats) {
    // The click area is only a child of the seat, so the parent's footprint is measured.
    inSight.emplace_back("seat " + seat->property("caption").toString().toStdString(), Footprint(*seat->parentItem()));
  }
  for (const char* type : {"PlayerSeatView", "CommunityCardView"}) {
    const auto items = OfType(player.Window(), type);
    ASSERT_EQ(items.size(), 1) << type;
    inSight.emplace_back(type, Footprint(*items.front()));
  }
  for (const QQuickItem* control : screen.Controls()) {
    // The panel's own controls necessarily overlap it and are left out.
    if (!panel->isAncestorOf(control)) inSight.emplace_back(Screen::NameOf(*control), SceneRect(*control));
  }
  std::set<std::string> covered;
  // The panel is tested piece by piece, not by its outer rectangle, so what shows through a gap
  // between pieces does not count as covered.
  for (const QRectF& piece : Pieces(*panel)) {
    for (const auto& [what, place] : inSight) {
      if (piece.intersects(place)) covered.insert(what);
    }
  }
  EXPECT_THAT(covered, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(AtBothSizes, PokersRaisePanel, testing::Values(QSize(1280, 720), QSize(800, 360)),
                         [](const auto& size) {
                           return fmt::format("{}x{}", size.param.width(), size.param.height());
                         });

TEST_F(ActionBarTest, AddChipsAndPlayOpensTheReBuy) {
  SitAt(TableType::POKER_PATTI, TableLevel::CHAMPION);
  GiveTurn(R"("can_add_chips_chaal":true,"can_raise":true,"chaal_bet":8000)");
  // Although the turn allows a raise, the offer to add chips takes precedence.
  EXPECT_FALSE(player.CanTap("raiseBtn"));
  EXPECT_EQ(Play({"addChipsPlayBtn", "BuyIn"}), "");
  EXPECT_THAT(server.Sent(120), ElementsAre(R"({"buy_in_amount":10000,"auto_buy_in":false})"));
}

// Between 1,000 and 5,000, the middle checkpoint is 3,000. Raising to the full 5,000 is sent as
// action 5 and not as the raise action 4. Folding still works after the panel was opened and
// closed.
TEST_F(ActionBarTest, EachPokerButtonSendsItsTurn) {
  SitAt(TableType::POKER);
  const std::string facingABet = R"("can_call":true,"call_bet":200,"can_raise":true,"can_allin":true,)"
                                 R"("raised_min_bet":1000,"raised_max_bet":5000)";
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"Call 200"}, R"({"raised_amount":200,"player_action":3})"},
      {{"raiseBtn", "3,000", "raiseBtn"}, R"({"raised_amount":3000,"player_action":4})"},
      {{"raiseBtn", "ALL IN", "raiseBtn"}, R"({"raised_amount":5000,"player_action":5})"},
      {{"raiseBtn", "CloseRaisePanel", "foldBtn"}, R"({"raised_amount":0,"player_action":1})"},
  };
  for (const auto& [controls, sent] : cases) {
    GiveTurn(facingABet);
    // All-in is allowed here, but with a raise possible it is reached through the panel and has no
    // button of its own.
    EXPECT_FALSE(player.CanTap("allInBtn"));
    EXPECT_EQ(Play(controls), sent);
  }

  // When both are allowed, checking costs nothing and hides the call.
  GiveTurn(R"("can_check":true,"can_call":true)");
  EXPECT_FALSE(player.CanTap("callBtn"));
  EXPECT_EQ(Play({"checkBtn"}), R"({"raised_amount":0,"player_action":2})");
}

TEST_F(ActionBarTest, AtMostOneAutomaticActionIsOnAndATurnClearsIt) {
  SitAt(TableType::POKER);
  // Call-any replaces check, its second tap turns it off, and each tap reports all three flags.
  Play({"autoCheckToggle", "autoCallAnyToggle", "autoCallAnyToggle", "autoCheckFoldToggle"});
  EXPECT_THAT(server.Sent(205), ElementsAre(R"({"check_fold":false,"check":true,"call_any":false})",
                                            R"({"check_fold":false,"check":false,"call_any":true})",
                                            R"({"check_fold":false,"check":false,"call_any":false})",
                                            R"({"check_fold":true,"check":false,"call_any":false})"));
  // The toggle stays on offer after the turn, but its earlier choice must not carry over to the
  // next one.
  EndMyTurn();
  EXPECT_TRUE(player.CanTap("autoCheckFoldToggle"));
  EXPECT_FALSE(Scene().pokerPlayerActionView.autoCheckFoldToggle.IsOn());

  // A packed player has no further turn in this hand, so nothing is offered.
  me = me.As(PlayerState::PACKED);
  EndMyTurn();
  EXPECT_FALSE(player.CanTap("autoCheckFoldToggle"));
}

}  // namespace
}  // namespace velmora
