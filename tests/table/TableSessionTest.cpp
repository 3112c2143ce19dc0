/*
 * Checks where a player at one or two tables ends up after leaving, switching, invitations, closed
 * tables and lost connections. The fixture seats the player at table m1 and from then on notes
 * each scene load as a short word, so a test can compare the joins, the messages sent and the
 * places reached. While connected, leaving is a handshake: the client sends opcode 50 and goes on
 * when the server answers with opcode 1000, which ConfirmLeave plays.
 */
#include "core/navigation/LoadingManager.h"
#include "core/session/HalvexSessionManager.h"
#include "support/Heard.h"
#include "support/ScriptedTable.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class TableSessionTest : public ScriptedTable {
 protected:
  void SetUp() override {
    server.OnRpc("get_game_tables").Reply("{}");
    Enter({.state = GameState::WAITING, .players = {{"me", 2, PlayerState::SITTING}}});
    // Subscribed after entering, so the first load of the Game scene is not in the list.
    // ClearRecords does the same for the requests made on the way in.
    loads_ = Engine::Instance().Scenes().OnSceneLoaded.Subscribe([this](const std::string& name) {
      // The Menu takes the flag when it starts.
      loads.push_back(name == "Game" ? Game().currentMatchId : Game().doOpenLobby ? "table list" : name);
    });
    server.ClearRecords();
  }

  void TearDown() override {
    // The callbacks use members of this fixture, so they end before the base class takes the table
    // down.
    loads_.Reset();
    refusals_.Reset();
    ScriptedTable::TearDown();
  }

  static CustomGameManager& Game() { return CustomGameManager::Instance(); }
  static OtherTableView& Widget() { return Scene().otherTableController.otherTableView; }

  /// As a VIP who came here from the Poker Patti table "m2".
  void AlsoJoinM2() {
    // Writes the second table straight into the session's state. No match.join goes out for it, so
    // Joins() lists just what the test provokes later.
    Game().matchIdsList.insert("m2");
    Game().AddOtherMatchInfo({"m2", TableType::POKER_PATTI, "T2", PlayerState::PLAYING});
    Widget().panel.Show();
    Receive(500, JsonOf({.state = GameState::WAITING}));
  }

  /// Joins of these tables are refused, and all others succeed.
  void RefuseJoins(std::set<std::string> matchIds, const std::string& message = "Match not found") {
    // Joins are held so that the answer can depend on the table asked for. At the end of a frame
    // with a new join, that join is refused or accepted, and the hold is set again for the next
    // one. The callback outlives this call, so it keeps its own copies of the ids and the message.
    server.On("match.join").Hold();
    refusals_ = Engine::Instance().OnFrameEnd.Subscribe([=, this, answered = size_t{0}]() mutable {
      const auto joins = Joins();
      // The exchange stores the new count and gives back the old one, so a frame without a new
      // join ends here. Just the newest join is looked at, which relies on at most one being sent
      // per frame.
      if (joins.size() == std::exchange(answered, joins.size())) return;
      if (matchIds.contains(joins.back())) {
        server.On("match.join").Fail(message);
      } else {
        server.AcceptJoins();
      }
      server.On("match.join").Hold();
    });
  }

  std::vector<std::string> Joins() const {
    std::vector<std::string> ids;
    for (const auto& request : server.Requests("match.join")) ids.push_back(Json::Parse(request)["match_id"].AsText());
    return ids;
  }

  void Exit() {
    player.Tap("OnOptionsBtnClick");
    player.Tap("exitToLobby");
    player.Tap("OnExitTableClick");
  }

  void Switch(const std::string& reply) {
    // The reply is set before the taps and stays in force when the client asks for another list.
    server.OnRpc("get_switch_tables").Reply(reply);
    player.Tap("OnOptionsBtnClick");
    player.Tap("optionSwitchTableBtn");
    Pass(100ms);
  }

  void ConfirmLeave() {
    // The client's own leave message is handed back as the confirmation. at(0) throws if no leave
    // was sent, and it picks the first one, so this suits one leave per test.
    Receive(1000, server.Sent(50).at(0));
    Pass(600ms);
  }

  void ComeBackFromBackground() {
    // Resuming makes the client join its table again, although the connection was not dropped.
    player.SetPaused(true);
    player.SetPaused(false);
  }

  /// The table of each Game scene that was loaded, "Menu", or "table list" for the Menu with its list.
  std::vector<std::string> loads;

 private:
  Subscription loads_;
  Subscription refusals_;
};

TEST_F(TableSessionTest, ABadMessageCostsOnlyItself) {
  // These bodies break off inside an array. Among them are a round start (603) and a leave
  // confirmation (1000), which must neither start the animation nor load a scene.
  for (const int opcode : {500, 520, 601, 603, 604, 701, 702, 900, 1000}) server.PushMatchState("m1", opcode, "[1,");
  server.PushMatchState("m1", 640);
  server.PushNotification(1000, "no JSON");
  // A valid message after the bad ones shows that messages are still handled.
  Receive(650, R"({"c_chips":777})");

  EXPECT_EQ(Game().CurrentChips(), 777);
  EXPECT_TRUE(Logged("didn't match expected OpCodes"));
  EXPECT_FALSE(Scene().seatController.GetRoundStartAnimationStatus());
  EXPECT_TRUE(player.Shows("Waiting for other players"));
  EXPECT_THAT(loads, IsEmpty());
}

TEST_F(TableSessionTest, LeavingWaitsForTheServerAndDropsWhatFollows) {
  Exit();
  Pass(1s);
  EXPECT_THAT(server.Sent(50), ElementsAre(R"({"match_id":"m1","openLobby":true})"));
  EXPECT_THAT(loads, IsEmpty());

  // The confirmation and a round start are sent back to back. The second one reaches a client that
  // is already leaving and must not start a round.
  server.PushMatchState("m1", 1000, R"({"match_id":"m1","openLobby":true})");
  Receive(603, R"({"game_state":3})");
  EXPECT_THAT(loads, ElementsAre("table list"));
  EXPECT_FALSE(Logged("Start Round"));
}

TEST_F(TableSessionTest, LeavingWithoutAConnectionStillEndsInTheLobby) {
  // Without a connection no confirmation can come, so the client must not wait for one.
  server.RefuseConnections();
  server.Drop();
  Exit();
  Pass(100ms);
  EXPECT_THAT(loads, ElementsAre("table list"));
}

TEST_F(TableSessionTest, LeavingOneOfTwoTablesGoesOnAtTheOther) {
  AlsoJoinM2();
  Exit();
  ConfirmLeave();

  // openLobby is false because another table remains; it is true when m1 is the only one. Opcode
  // 90 then names the table where the player goes on.
  EXPECT_THAT(server.Sent(50), ElementsAre(R"({"match_id":"m1","openLobby":false})"));
  EXPECT_THAT(server.Sent(90), ElementsAre("m2"));
  EXPECT_THAT(loads, ElementsAre("m2"));
}

TEST_F(TableSessionTest, AClosedTableLeadsToTheOtherOneAndThenToTheLobby) {
  AlsoJoinM2();
  Receive(2000, "");
  Pass(100ms);
  // By now m2 is the current table and no other is left, so its closing leads to the lobby.
  server.PushMatchState("m2", 2000, "");
  Pass(100ms);
  EXPECT_THAT(loads, ElementsAre("m2", "table list"));
}

TEST_F(TableSessionTest, AClosedTableLeadsToTheLobbyIfTheOtherHasGoneToo) {
  AlsoJoinM2();
  RefuseJoins({"m2"});
  Receive(2000, "");
  Pass(200ms);
  EXPECT_THAT(Joins(), ElementsAre("m2"));
  EXPECT_THAT(loads, ElementsAre("table list"));
}

TEST_F(TableSessionTest, AnInvitationIsFollowedAfterTheLeave) {
  Heard invitations(Scene().lobby.DisplayNotificationPanel);
  // As a notification 601 is an invitation. It is separate from the match message of the same
  // number, which carries the countdown.
  server.PushNotification(601, R"({"match_id":"m7","sender_name":"Ravi"})");
  Pass(40ms);
  ASSERT_THAT(invitations.raised, SizeIs(1));

  Scene().gameController.AcceptedJoinMatch("m7");
  // The new table is asked for only after the server has confirmed the leave.
  EXPECT_THAT(Joins(), IsEmpty());
  ConfirmLeave();
  EXPECT_THAT(loads, ElementsAre("m7"));
}

TEST_F(TableSessionTest, AnInvitationToATableThatHasGoneEndsInTheLobby) {
  RefuseJoins({"m7"});
  Scene().gameController.AcceptedJoinMatch("m7");
  ConfirmLeave();
  EXPECT_THAT(loads, ElementsAre("table list"));
}

TEST_F(TableSessionTest, ARefusedSecondTableLeavesThisOneAsItIs) {
  // Each pair is the server's refusal and the text the player reads for it.
  const std::pair<const char*, const char*> cases[] = {
      {"MATCH NOT FOUND", "Table is no longer available."},
      {"you are not allowed to join this table", "You are not allowed to join this table."},
      {"you can't join a vip table", "you can't join a vip table as you are not a vip memeber."},
  };
  int chips = 0;
  for (const auto& [refusal, text] : cases) {
    // The hold keeps the join pending while a wallet message arrives. The amount rises with each
    // case, so a value left from the case before cannot satisfy the check below.
    server.On("match.join").Hold();
    LoadingManager::Instance().ShowLoadingPanel("Joining match....", LoadingManager::FULL);
    HalvexSessionManager::Instance().gameMatchHandler.JoinMatch("m9", true);
    Receive(650, fmt::format(R"({{"c_chips":{}}})", ++chips));
    server.On("match.join").Fail(refusal);
    Pass(1ms);
    EXPECT_EQ(LoadingManager::Instance().loadingText.Text(), text);

    Pass(1s);
    EXPECT_EQ(Game().currentMatchId, "m1");
    EXPECT_THAT(Game().matchIdsList, ElementsAre("m1"));
    EXPECT_EQ(Game().CurrentChips(), chips) << "what the table said during the join";
  }
  EXPECT_THAT(loads, IsEmpty());
}

TEST_F(TableSessionTest, ASwitchTriesEachCandidateInTurn) {
  // Table a is refused and b accepted, so c is not asked for.
  RefuseJoins({"a"});
  Switch(R"({"match_ids":["a","b","c"]})");
  ConfirmLeave();

  EXPECT_THAT(server.Rpcs("get_switch_tables"), ElementsAre(R"({"table_type":0,"vip":false,"old_match_id":"m1"})"));
  EXPECT_THAT(Joins(), ElementsAre("a", "b"));
  EXPECT_THAT(loads, ElementsAre("b"));
}

TEST_F(TableSessionTest, ASwitchGivesUpAfterThreeLists) {
  RefuseJoins({"a", "b"});
  Switch(R"({"match_ids":["a","b"]})");
  ConfirmLeave();

  EXPECT_THAT(server.Sent(50), SizeIs(1));
  // Two candidates in each of three lists make six joins. The leave is sent just once, because the
  // player has already left m1 when the second list is fetched.
  EXPECT_THAT(Joins(), ElementsAre("a", "b", "a", "b", "a", "b"));
  EXPECT_THAT(loads, ElementsAre("table list"));
}

TEST_F(TableSessionTest, ASwitchWithoutCandidatesStaysAndOneWithoutAListLeaves) {
  // An empty list keeps the player at the table with no leave sent. A reply that has no match_ids
  // at all leads to the table list instead.
  Switch(R"({"match_ids":[]})");
  Arrive("Game");
  EXPECT_THAT(server.Sent(50), IsEmpty());
  EXPECT_THAT(loads, IsEmpty());

  Switch("{}");
  EXPECT_THAT(loads, ElementsAre("table list"));
}

TEST_F(TableSessionTest, AFailingRejoinIsTriedThreeTimesASecondApart) {
  // This refusal is retried with a second between tries. By 1.5 seconds two have been made, at 0
  // and 1; the third, at 2, is the last before the lobby.
  server.On("match.join").Fail("busy");
  ComeBackFromBackground();
  Pass(1500ms);
  EXPECT_THAT(Joins(), SizeIs(2));
  EXPECT_THAT(loads, IsEmpty());

  Pass(3s);
  EXPECT_THAT(Joins(), SizeIs(3));
  EXPECT_THAT(loads, ElementsAre("table list"));
}

TEST_F(TableSessionTest, ARejoinOfATableThatHasGoneFallsBackToTheOther) {
  AlsoJoinM2();
  // A match that is not found gets none of the retries that "busy" gets: m1 is asked for once, and
  // m2 comes next.
  RefuseJoins({"m1"});
  ComeBackFromBackground();
  Pass(300ms);
  EXPECT_THAT(Joins(), ElementsAre("m1", "m2"));
  EXPECT_THAT(loads, ElementsAre("m2"));
}

// One case: the tables the server refuses, the load expected after the reconnection, and the
// tables the client should still count as joined.
struct Reconnection {
  std::set<std::string> gone;
  std::string arrivesAt;
  std::set<std::string> stillJoined;
};

class TableReconnectionTest : public TableSessionTest, public testing::WithParamInterface<Reconnection> {};

TEST_P(TableReconnectionTest, KeepsTheTablesThatAreStillThere) {
  AlsoJoinM2();
  RefuseJoins(GetParam().gone);
  Heard clubs(Scene().reConnectController.OnReloadClubs);
  server.Drop();
  Pass(500ms);

  EXPECT_THAT(clubs.raised, SizeIs(1));
  // Both tables are joined again whichever of them is refused, which is how the list of joined
  // tables gets corrected.
  EXPECT_THAT(Joins(), ElementsAre("m1", "m2"));
  EXPECT_THAT(server.Sent(90), IsEmpty());
  EXPECT_THAT(loads, ElementsAre(GetParam().arrivesAt));
  EXPECT_EQ(Game().matchIdsList, GetParam().stillJoined);
}

// The current table m1 wins if it is still there, even when m2 is too. With both gone the Menu
// opens without its table list, unlike after a leave.
INSTANTIATE_TEST_SUITE_P(, TableReconnectionTest,
                         testing::Values(Reconnection{{}, "m1", {"m1", "m2"}}, Reconnection{{"m1"}, "m2", {"m2"}},
                                         Reconnection{{"m2"}, "m1", {"m1"}}, Reconnection{{"m1", "m2"}, "Menu", {}}));

TEST_F(TableSessionTest, ComingBackToTheTableCorrectsTheWallet) {
  // Both ways back, from a lost connection and from the background, take over the account's chips.
  // The two amounts differ, so the second check cannot pass on the first reading.
  ScriptAccount(R"({"c_chips":700})");
  server.Drop();
  Pass(1s);
  EXPECT_EQ(Game().CurrentChips(), 700);

  ScriptAccount(R"({"c_chips":900})");
  player.SetPaused(true);
  player.SetPaused(false);
  Pass(1s);
  EXPECT_EQ(Game().CurrentChips(), 900);
}

TEST_F(TableSessionTest, TheWidgetFollowsTheOtherTableUntilItCloses) {
  EXPECT_FALSE(player.CanTap("OnAddTableButtonClick")) << "it is for VIP players";
  AlsoJoinM2();
  EXPECT_EQ(Widget().tableType.Text(), "Velmora");
  EXPECT_EQ(Widget().playerState.Text(), "PLAYING");
  EXPECT_EQ(Widget().exitToLobby.Text(), "Exit this game");

  // Opcode 702 announces a turn at m2 and repeats its sound, five times within these six seconds.
  server.PushMatchState("m2", 702);
  Pass(6s);
  EXPECT_EQ(Widget().playerState.Text(), "Turn");
  EXPECT_EQ(std::ranges::count(edges.audio->played, "turn_notification"), 5);

  // Here 701 follows directly, so the alert has to go although the turn was only just announced.
  server.PushMatchState("m2", 702);
  server.PushMatchState("m2", 701);
  Pass(100ms);
  EXPECT_EQ(Widget().playerState.Text(), "Playing");
  EXPECT_FALSE(Widget().alert.IsVisible());

  // After 522 the player stands at m2, and a later 701 must not set the state back to Playing.
  server.PushMatchState("m2", 522);
  server.PushMatchState("m2", 701);
  Pass(100ms);
  EXPECT_EQ(Widget().playerState.Text(), "STANDING");

  server.PushMatchState("m2", 2000);
  Pass(100ms);
  EXPECT_EQ(Widget().exitToLobby.Text(), "Exit to lobby");
  // With no second table left, the button offers one instead of moving there, so no opcode 90 goes
  // out.
  player.Tap("OnAddTableButtonClick");
  player.Expect("Play a second table");
  EXPECT_THAT(server.Sent(90), IsEmpty());
}

}  // namespace
}  // namespace velmora
