/*
 * Fills the server with answers before the application launches, so that SignIn reaches the Menu
 * without further scripting. JoinTable adds the answers for one table and then taps its way there.
 * Launch configuration and account have methods of their own, which a test can call with other
 * values.
 */
#include "support/ScriptedGame.h"

#include "common/table/MatchLabelModel.h"
#include "common/table/TableProcedures.h"

namespace velmora {

ScriptedGame::ScriptedGame() {
  ScriptLaunchConfig();
  server.OnRpc("fetch_remote_config").Reply(R"({"game_config":{
    "OnGuestRegisterCoins":100000,"OnFBRegisterCoins":150000,"OnGoogleRegisterCoins":120000,
    "HalvexLeaderboardId":"chips","HalvexBattlePlayerLeaderboardId":"battlers","HalvexBattleClubLeaderboardId":"clubs",
    "PushwellAppId":"push-app","VipCost":50000,"ClubCreateCost":25000,"AdMobRewardChips":5000,
    "RequestAmounts":[1000],"HighLowBets":[100,500,1000],"TpBattleBets":[1000,5000]}})");
  server.AcceptSignIn("me");
  server.OnRpc("update_online_users_stream").Reply("{}");
  server.OnRpc("update_user_data").Reply("{}");
  server.OnRpc("player_has_left_game").Reply("{}");
  // Computed for each request, so the reply carries the test clock's current time and echoes the
  // request's server_time as client_time.
  server.OnRpc("get_server_time").ReplyWith([this](const std::string& request) {
    return Json::Object()
        .Add("client_time", Json::Parse(request)["server_time"])
        .Add("server_time", time.clock.NowMs())
        .Dump();
  });
  ScriptAccount();
  server.OnRpc("get_daily_bonus").Reply(R"({"error_code":6,"date_time":"2000-01-01 12:00:00 UTC"})");
  server.OnRpc("get_matches_online_users_count").Reply("{}");
  server.OnRpc("get_last_match_amount").Reply(R"({"amount":0})");
  for (const char* list : {"friends.list", "groups.of_user", "groups.list"}) server.On(list).Reply("{}");
}

void ScriptedGame::SignIn() {
  Launch();
  player.Tap("GuestLoginBtnClick");
  Arrive("Menu");
}

void ScriptedGame::JoinTable(TableType type, const std::string& matchId) {
  // One label serves both the list and the join reply, so the two agree on the table type and the
  // boot amount of 100.
  const std::string label = ToJson(MatchLabelModel{.s_match_id = "1001", .table_type = type, .boot_amount = 100});
  server.OnRpc("get_game_tables")
      .Reply(ToJson(SearchMatchDataRPCReturn{.live_matches = {{.match_id = matchId, .label = label}}}));
  server.AcceptJoins(label);
  OpenTableList(type);
  player.Tap("joinBtn");
  // Arrive would also wait for the overlay to go, but the snapshot is still to be pushed at this
  // point.
  player.ExpectScene("Game");
}

void ScriptedGame::ScriptLaunchConfig(const std::string& members) {
  server.OnUrl(kLaunchConfigUrl)
      .Reply(
          R"({"ServerHost_P":"game.test","ServerPort_P":7000,"ServerKey_P":"server-key","ServerHttpKey_P":"http-key",)"
          R"("AdMobAndroidVideoRewardUnitIdPro":"unit-pro","AdMobAndroidVideoRewardUnitIdTest":"unit-test",)" +
          members + "}");
}

void ScriptedGame::ScriptAccount(const std::string& metadata, const std::string& name) {
  // Metadata is sent as a JSON string that itself contains JSON, not as a nested object, hence the
  // quoting: {"level":1} travels with its quotes escaped.
  server.On("account.get")
      .Reply(R"({"user":{"id":"me","username":"player","avatar_url":"avatar_1","display_name":)" + QuoteJson(name) +
             R"(,"metadata":)" + QuoteJson(metadata) + "}}");
}

}  // namespace velmora
