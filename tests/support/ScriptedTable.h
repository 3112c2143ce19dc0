/*
 * Puts a test straight at table "m1" and speaks for the server there. Tests describe players and a
 * snapshot as plain values, the static builders turn these into JSON, and Receive pushes the text
 * and lets time pass. Enter has to come first, since it signs in, loads the scene and delivers the
 * first snapshot.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "app/scenes/GameScene.h"
#include "core/navigation/OpenSceneManager.h"
#include "core/state/CustomGameManager.h"
#include "support/ScriptedGame.h"

namespace velmora {

/// A player as a test names them. The id is also the name on the seat.
struct TestPlayer {
  std::string id;
  // -1 means no seat: SeatUpdate leaves such a player out of the seats but still lists their data.
  int seat = -1;
  PlayerState state = PlayerState::PLAYING;
  bool seen = false;
  int64_t chips = 5000;

  // Returns a changed copy, so calls can be chained and the original reused for the next message.
  TestPlayer As(PlayerState newState) const { return {id, seat, newState, seen, chips}; }
  TestPlayer Seen() const { return {id, seat, state, true, chips}; }
  TestPlayer With(int64_t newChips) const { return {id, seat, state, seen, newChips}; }
  std::string Json() const {
    // Doubled braces print as single ones. The avatar follows from the seat: seat 3 gives
    // avatar_5, and no seat gives avatar_1. The id goes in unescaped, so it must not contain
    // quotes or backslashes.
    return fmt::format(R"({{"player_model":{{"player_id":"{0}","player_display_name":"{0}","player_state":{1},)"
                       R"("player_avatar_url":"avatar_{5}"}},)"
                       R"("player_game_data":{{"seat_no":{2},"amount_in_hand":{3},"is_cards_seen":{4}}}}})",
                       id, static_cast<int>(state), seat, chips, seen, seat + 2);
  }
};

/// The Game scene of table "m1" against a scripted server. The local player's id is "me".
class ScriptedTable : public ScriptedGame {
 protected:
  using Players = std::vector<TestPlayer>;

  struct Snapshot {
    TableType type = TableType::NORMAL;
    GameState state = GameState::INPLAY;
    GameMode mode = GameMode::REGULAR;
    TableLevel level = TableLevel::BEGINNER;
    Players players;
    int seatOffset = 0;
    /// Further members, as in `"tp_game_data":{...}`.
    std::string more = R"("tp_game_data":{},"pp_game_data":{},"poker_game_data":{})";
  };

  /// From the launch to the table.
  void Enter(const Snapshot& snapshot) {
    SignIn();
    server.AcceptJoins();
    // The table is entered without a tap on the list, so its id is set by hand before the scene
    // loads.
    CustomGameManager::Instance().currentMatchId = "m1";
    CustomGameManager::Instance().matchIdsList.insert("m1");
    OpenSceneManager::Instance().LoadScene("Game");
    Receive(500, JsonOf(snapshot));
    Arrive("Game");
  }

  /// Lets the table handle one message.
  void Receive(int opcode, const std::string& body) {
    server.PushMatchState("m1", opcode, body);
    // A pushed message arrives only once the clock advances, so without this the caller would
    // check too early.
    Pass(40ms);
  }

  static GameScene& Scene() { return ActiveScene<GameScene>(); }
  // A moment on the test clock in milliseconds: In(2s) is now plus 2000.
  int64_t In(Duration duration) const { return time.clock.NowMs() + duration / 1ms; }

  /// `"player_data_list":{...}`
  static std::string PlayerList(const Players& players) {
    std::vector<std::string> entries;
    // The id is the key, so each player in the list needs a different one.
    for (const TestPlayer& entry : players) entries.push_back(fmt::format(R"("{}":{})", entry.id, entry.Json()));
    return fmt::format(R"("player_data_list":{{{}}})", fmt::join(entries, ","));
  }

  /// A seat update that seats those of the players who have a seat.
  static std::string SeatUpdate(const Players& players) {
    std::vector<std::string> seats;
    for (const TestPlayer& entry : players) {
      if (entry.seat == -1) continue;
      // The seat number is both key and seat_no, so two players on one seat would produce the same
      // key twice.
      seats.push_back(fmt::format(R"("{0}":{{"seat_no":{0},"player_id":"{1}","seat_state":1}})", entry.seat, entry.id));
    }
    return fmt::format(R"({{"seat_model_list":{{{}}},{}}})", fmt::join(seats, ","), PlayerList(players));
  }

  static std::string JsonOf(const Snapshot& snapshot) {
    // The seat part is the same JSON that SeatUpdate builds for a message of its own. The extra
    // members come last, after a comma, so they cannot be empty.
    return fmt::format(R"({{"seat_update_data":{},"seat_offset":{},"table_descriptions":{{}},)"
                       R"("game_model":{{"match_id":"m1","game_state":{},"game_mode":{}}},)"
                       R"("table_info":{{"table_type":{},"table_level":{},"s_match_id":"T1","boot_amount":100,)"
                       R"("buy_in_min":2000,"buy_in_max":20000,"buy_in_auto":10000}},{}}})",
                       SeatUpdate(snapshot.players), snapshot.seatOffset, static_cast<int>(snapshot.state),
                       static_cast<int>(snapshot.mode), static_cast<int>(snapshot.type),
                       static_cast<int>(snapshot.level), snapshot.more);
  }
};

}  // namespace velmora
