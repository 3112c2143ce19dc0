/*
 * Plays through the ways a battle can end, be left or lose its line, against a scripted server. A
 * test enters the battle, then feeds it an opcode with a body, pauses the app or breaks the
 * connection, and checks the scene, the popups and what was sent. The stored key "user.battle"
 * runs through all of this: it holds the match id during play, is gone once the battle has ended,
 * and stays while the seat may still be claimed.
 */
#include "ScriptedBattle.h"
#include "core/config/AppPrefs.h"
#include "core/session/HalvexSessionManager.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BattleSession : public ScriptedBattle {
 protected:
  void Resume() {
    player.SetPaused(true);
    player.SetPaused(false);
  }

  // The key is read without further waiting, so it has to be gone by the time the Menu is reached.
  void ExpectBackInTheMenu() {
    Arrive("Menu");
    EXPECT_FALSE(AppPrefs::HasKey("user.battle"));
    // Asha has no club here, so this stands in for the battle popup.
    player.Expect("Battles are for club members");
  }
};

struct Ending {
  const char* name;
  int opcode;
  const char* body;
};

class BattleEnding : public BattleSession, public testing::WithParamInterface<Ending> {};

TEST_P(BattleEnding, LeadsBackToTheMenu) {
  Enter();
  // Without this check, the missing key at the end would prove nothing.
  EXPECT_EQ(AppPrefs::GetString("user.battle"), "b1");
  Receive(GetParam().opcode, GetParam().body);
  ExpectBackInTheMenu();
}

INSTANTIATE_TEST_SUITE_P(
    , BattleEnding,
    testing::Values(Ending{"Terminated", 2000, "not read"}, Ending{"LeftUnasked", 1000, R"({"match_id":"b1"})"},
                    Ending{"SnapshotWhileBetsAreCollected", 500, R"({"game_model":{"game_state":2}})"},
                    Ending{"SnapshotOfAFinishedBattle", 500, R"({"game_model":{"game_state":4}})"}),
    [](const auto& ending) { return ending.param.name; });

TEST_F(BattleSession, TheMenuWaitsUntilEveryPotIsSettled) {
  Enter();
  // Two pots are settled in turn. At 4.8 s Chetan's line is still up and the Menu then has 400 ms
  // to come, so leaving after the first pot would fail.
  Receive(604, R"({"pot_winner_data":[{"winners_list":{"b":{}}},{"winners_list":{"c":{}}}]})");
  Pass(4800ms);
  EXPECT_EQ(Lines(), "Game Over|Chetan won this round");
  player.ExpectScene("Menu", 400ms);
}

TEST_F(BattleSession, LeavingWaitsForTheServerUnlessTheLineIsDown) {
  Enter();
  player.Tap("OnExitClick");
  player.Tap("OnLeaveGameClick");
  player.Expect("Leaving Game...");
  EXPECT_THAT(server.Sent(50), ElementsAre(R"({"match_id":"b1","openLobby":true})"));
  EXPECT_TRUE(AppPrefs::HasKey("user.battle"));

  // Connections are refused before the drop, or a quick reconnect could bring the server back and
  // ExitGame would wait for it again.
  server.RefuseConnections();
  server.Drop();
  Pass(100ms);
  Scene().tableController.ExitGame();
  player.ExpectScene("Menu", 1s);
}

TEST_F(BattleSession, ComingBackFromTheBackgroundAsksForAFreshSnapshot) {
  Enter();
  Resume();
  Pass(200ms);
  EXPECT_THAT(server.Sent(90), ElementsAre("b1"));
  EXPECT_THAT(Mine().myCards.Cards(), IsEmpty());
  Receive(500, Snapshot(R"("my_cards_data":{"cards":[4,5,6,7]})"));
  EXPECT_THAT(Mine().myCards.Cards(), ElementsAre(4, 5, 6, 7));
}

TEST_F(BattleSession, ARefusedRejoinAfterTheBackgroundEndsTheBattle) {
  Enter();
  server.On("match.join").Fail("Internal error");
  Resume();
  player.Expect("some error occured.");
  ExpectBackInTheMenu();
}

TEST_F(BattleSession, ABattleThatEndedWhileTheLineWasDownLeadsToTheMenu) {
  Enter();
  server.On("match.join").Fail("Match not found");
  server.Drop();
  player.Expect("Can't re-join game.");
  ExpectBackInTheMenu();
}

TEST_F(BattleSession, ALineThatBreaksDuringARejoinDoesNotCostTheSeat) {
  Enter();
  server.On("match.join").Hold();
  Resume();
  // Each drop hits a join that is still unanswered; only the joins after the loop are accepted.
  for (int drop = 0; drop < 2; ++drop) {
    Pass(500ms);
    server.Drop();
  }
  server.AcceptJoins();
  player.Expect("Loading game..");
  Receive(500, Snapshot());
  Arrive("TpBattle");
  EXPECT_EQ(Mine().myCards.Cards().size(), 12u);
}

TEST_F(BattleSession, TheDisconnectPopupComesWhenSilentAttemptsAreOffOrUsedUp) {
  Enter();
  server.RefuseConnections();
  HalvexSessionManager::Instance().doSilentReconnect = false;
  server.Drop();
  player.Expect("Disconnected from server.");
  player.Tap("DoReconnect");
  player.Expect("Couldn't reconnect to server.");
  player.Tap("GoToMenuDirect");
  player.ExpectScene("Menu");
  // Nobody has said that the battle is over, so giving up on the connection keeps the key.
  EXPECT_TRUE(AppPrefs::HasKey("user.battle"));
}

}  // namespace
}  // namespace velmora
