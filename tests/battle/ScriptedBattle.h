/*
 * Sets up a battle on a scripted server and gives its tests short ways to act and to look. `Enter`
 * has to come first: it signs in, joins and loads the scene, and the helpers that read the table
 * need that scene. After that a test builds JSON from the pieces here, pushes it with `Receive`,
 * and reads the seats and lines. The pieces are members without outer braces, so that they can be
 * joined with commas inside a larger object.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "app/scenes/TpBattleScene.h"
#include "core/navigation/OpenSceneManager.h"
#include "core/state/CustomGameManager.h"
#include "support/ScriptedGame.h"

namespace velmora {

using Cards = std::vector<int32_t>;

/// The battle "b1" against a scripted server. Asha, the local player "me", has seat 0; Bela, Chetan and Dev follow.
class ScriptedBattle : public ScriptedGame {
 protected:
  // Twelve cards, as many as the hand has places. This and the two below are passed as arguments
  // to the formatter, not as its pattern, so their braces stand single.
  static constexpr auto kHand = R"("my_cards_data":{"cards":[1,14,13,26,2,40,41,42,50,51,52,7]})";
  static constexpr auto kPots = R"("pots":{"1":{"amount":1000,"state":1},"2":{"amount":1000,"state":0},)"
                                R"("3":{"amount":1000,"state":0},"4":{"amount":1000,"state":0}})";
  static constexpr auto kSeats = R"("seat_models":{"0":{"seat_no":0,"player_id":"me","seat_state":1},)"
                                 R"("1":{"seat_no":1,"player_id":"b","seat_state":1},)"
                                 R"("2":{"seat_no":2,"player_id":"c","seat_state":1},)"
                                 R"("3":{"seat_no":3,"player_id":"d","seat_state":1}})";

  /// From the launch to the table. `round` holds the members of "tp_battle_data".
  void Enter(const std::string& round = kHand, int gameState = 3) {
    SignIn();
    // Joins must be accepted, and the match id set, before the scene loads and makes use of them.
    server.AcceptJoins();
    CustomGameManager::Instance().currentMatchId = "b1";
    OpenSceneManager::Instance().LoadScene("TpBattle");
    Receive(500, Snapshot(round, gameState));
    Arrive("TpBattle");
  }

  void Receive(int opcode, const std::string& body) {
    server.PushMatchState("b1", opcode, body);
    // Gives the message time to be handled. A deadline made with `In` is therefore 60 ms nearer
    // when the test looks.
    Pass(60ms);
  }

  // Gives seat 0 the turn, with nobody having played before. `length` runs from the moment of the
  // call.
  void MyTurn(int round = 0, Duration length = 20s) {
    Receive(702,
            fmt::format(R"({{"last_s_no":-1,"curr_s_no":0,"turn_time":{},"curr_round_no":{}}})", In(length), round));
  }

  /// Taps two places, such as "myCards#0" and "turnCards#2".
  void Move(const std::string& from, const std::string& to) {
    player.Tap(from);
    player.Tap(to);
  }

  // A point in time on the test's own clock, in milliseconds, as the server would send it.
  int64_t In(Duration duration) const { return time.clock.NowMs() + duration / 1ms; }

  // Looked up again at each call, so the helpers below follow a scene that has been loaded anew.
  static TpBattleScene& Scene() { return ActiveScene<TpBattleScene>(); }
  static Battle::BattleMyPlayerSeatView& Mine() { return Scene().seatController.GetPlayerSeatView(); }
  // The seat must exist, as the pointer is followed unchecked.
  static Battle::BattleSeatView& Seat(int seatNo) { return *Scene().seatController.GetSeatView(seatNo); }
  static Battle::BattleTableView& Table() { return Scene().tableController.battleTableView; }
  // Both lines in one string, so "|Asha ..." means that the first is empty.
  static std::string Lines() { return Table().notification1Text.Text() + "|" + Table().notification2Text.Text(); }

  // One member of "player_data", keyed by the id. The avatars count from 1, so seat 0 gets
  // "avatar_1".
  static std::string Player(const std::string& id, const std::string& name, int seat, int state) {
    return fmt::format(R"("{0}":{{"player_model":{{"player_id":"{0}","player_display_name":"{1}","player_state":{3},)"
                       R"("player_avatar_url":"avatar_{4}"}},"player_game_data":{{"seat_no":{2}}}}})",
                       id, name, seat, state, seat + 1);
  }

  static std::string Players(int state = 2) {
    return fmt::format(R"("player_data":{{{},{},{},{}}})", Player("me", "Asha", 0, state),
                       Player("b", "Bela", 1, state), Player("c", "Chetan", 2, state), Player("d", "Dev", 3, state));
  }

  // The whole state of the table, as sent on joining. Below game state 3 the players are given
  // state 1, and from there on state 2. An empty `round` leaves "tp_battle_data" an empty object.
  static std::string Snapshot(const std::string& round = kHand, int gameState = 3, int seatOffset = 2) {
    return fmt::format(R"({{"c_chips":98900,"seat_offset":{},"table_desc":"Four rounds.",)"
                       R"("game_model":{{"match_id":"b1","game_state":{}}},{},{},"tp_battle_data":{{{}}}}})",
                       seatOffset, gameState, kSeats, Players(gameState < 3 ? 1 : 2), round);
  }
};

}  // namespace velmora
