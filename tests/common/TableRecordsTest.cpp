/*
 * Checks that table records are written to JSON, read back from it and printed as text in the form
 * the game relies on, including absent parts and unknown enumeration values.
 */
#include <gtest/gtest.h>

#include "common/table/BuyInData.h"
#include "common/table/TableJoinData.h"
#include "common/table/TableProcedures.h"

namespace velmora {
namespace {

TEST(TableRecords, RequestsAreWrittenAsTheServerExpectsThem) {
  // Fields that were not set are still written with their defaults, and enumerations go out as
  // numbers.
  EXPECT_EQ(ToJson(SearchGameTables{.table_type = TableType::POKER}),
            R"({"table_type":2,"vip":false,"filter_on":false,"table_id":""})");
  EXPECT_EQ(ToJson(SitOnSeatModel{{2}, {5000}}),
            R"({"seat_no_model":{"seat_no":2},"buy_in_model":{"buy_in_amount":5000,"auto_buy_in":false}})");
  EXPECT_EQ(ToJson(PokerTurnPlayedModel{300, PokerTurnActions::RAISE}), R"({"raised_amount":300,"player_action":4})");
}

TEST(TableRecords, ASnapshotKeepsItsPlayersInOrderAndItsAbsentRecordsAbsent) {
  // "z" stands before "a" so that a container sorting its keys would fail. A null record must read
  // like a missing one. The pot is 2^53 + 1, which a double cannot hold, so it has to be parsed as
  // an integer.
  const auto snapshot = FromJson<TableJoinData>(R"({
    "seat_update_data": {"seat_model_list": {"3": {"seat_no": 3, "player_id": "z", "seat_state": 1}},
                         "player_data_list": {"z": {}, "a": {"player_game_data": {"seat_no": -1}}}},
    "pp_game_data": {"cards_data": null, "pp_turn_data": {"last_player_action": 4, "pot_amount": 9007199254740993}}})");
  EXPECT_EQ(snapshot.seat_update_data.seat_model_list.at(3).seat_state, SeatState::OCCUPIED);
  EXPECT_EQ(snapshot.seat_update_data.player_data_list.begin()->first, "z");
  EXPECT_FALSE(snapshot.table_info);
  EXPECT_FALSE(snapshot.pp_game_data->cards_data);
  EXPECT_EQ(snapshot.pp_game_data->pp_turn_data->last_player_action, PPTurnActions::RAISE);
  EXPECT_EQ(snapshot.pp_game_data->pp_turn_data->pot_amount, 9'007'199'254'740'993);
}

TEST(TableRecords, TextFormsNameTheEnumerationsAndSurviveUnknownOnes) {
  EXPECT_EQ(ToString(FromJson<MatchLabelModel>(R"({"s_match_id":"K7","table_type":2,"table_level":5})")),
            "s_match_id : K7, table_type : POKER, table_level : VIP, is_pvt : False");
  // Values without a name are printed as their numbers.
  EXPECT_EQ(ToString(FromJson<TableInfoModel>(R"({"table_type":-1,"table_level":6})")), "-1 : 6");
}

}  // namespace
}  // namespace velmora
