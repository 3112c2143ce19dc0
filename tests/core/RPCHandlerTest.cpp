/*
 * Checks the remote calls from both ends: the exact text they send, and the event or value that
 * comes back. The rig is signed in first, replies are scripted on the server, and the clock
 * decides when they arrive. Heard collects the arguments of an event, while Started runs the calls
 * whose result is read directly.
 */
#include <gmock/gmock.h>

#include "support/CoreRig.h"
#include "support/Heard.h"
#include "support/Started.h"

namespace velmora {
namespace {

using namespace testing;

struct RPCHandlerTest : Test, CoreRig {
  RPCHandlerTest() { SignIn(); }

  RPCHandler& rpc = session.rpcHandler;
};

// Payloads are compared as text, not as parsed JSON, so spacing and key order count. Some have a
// space after the colon and others do not, and both styles must stay as they are.
TEST_F(RPCHandlerTest, SendsEachPayloadByteForByte) {
  GameMatchHandler& tables = session.gameMatchHandler;
  rpc.InviteFriendToGame({"u1", "", "m1", "Asha", 5, "avatar_2", "AK47", 100}, R"(Say "hi")", "u2");
  // The quotes in the match id have to be escaped; unescaped, they would close the value and add a
  // second userid key.
  rpc.GetLastMatchAmount(R"(m","userid": "x)", "u1");
  // The time keeps its fraction, while 0 is sent without a decimal point. The flag travels as the
  // quoted word True or False.
  rpc.GetServerTime(1893499200020.25, true);
  rpc.GetServerTime(0, false);
  rpc.UpdateUserVipStatus({true});
  rpc.GetDailyBonus();
  rpc.RewardChipsOnAdView();
  rpc.FetchDonationInfo();
  rpc.MakeDonation({"c7", "Aces"}, nullptr);
  rpc.SendNotificationToUsers({{"u2"}, R"({"msg":"x"})", "Club", 704, true});
  rpc.DeleteNotifications({{}, true});
  // This payload is not JSON at all, and it is the one call here that leaves a socket frame.
  const Started counts(rpc.GetUsersInMatchesCount(false));
  tables.CreateMatch({"t1"});
  // The vip field is missing from this input but is still sent, as false.
  tables.GetAvailableMatches(FromJson<SearchGameTables>(R"({"table_type":2,"filter_on":true,"table_id":"AB"})"));
  tables.GetSwitchableMatches(FromJson<SwitchTableCall>(R"({"table_type":1,"vip":true,"old_match_id":"m1"})"));

  const std::pair<const char*, std::vector<std::string>> expected[] = {
      {"invite_friend_to_game",
       {R"({"friends_id": "u2","sender_id": "u1","content": {"userId":"u1","message":"","match_id":"m1",)"
        R"("sender_name":"Asha","sender_coins":5,"avatar_url":"avatar_2","game_mode":"AK47","boot_amount":100},)"
        R"("subject": "Say \"hi\""})"}},
      {"get_last_match_amount", {R"({"matchid": "m\",\"userid\": \"x","userid": "u1"})"}},
      {"get_server_time",
       {R"({"server_time": 1893499200020.25,"is_reset": "True"})", R"({"server_time": 0,"is_reset": "False"})"}},
      {"update_vip_status", {R"({"become_vip":true})"}},
      {"get_daily_bonus", {"{}"}},
      {"reward_chips_on_ad_view", {"{}"}},
      {"get_user_donation_info", {"{}"}},
      {"make_donation", {R"({"m_id":"c7","c_name":"Aces"})"}},
      {"send_notifications_to_users",
       {R"({"user_ids":["u2"],"content":"{\"msg\":\"x\"}","subject":"Club","code":704,"persistent":true})"}},
      {"delete_notifications_for_user", {R"({"not_ids":[],"del_all":true})"}},
      {"get_matches_online_users_count", {"{checkHalvexSessionManager.Instance._Session : False}"}},
      {"create_game_table", {R"({"match_id":"t1"})"}},
      {"get_game_tables", {R"({"table_type":2,"vip":false,"filter_on":true,"table_id":"AB"})"}},
      {"get_switch_tables", {R"({"table_type":1,"vip":true,"old_match_id":"m1"})"}},
  };
  // The payloads of one id are compared as a list, so a repeated or missing call fails as well.
  for (const auto& [id, payloads] : expected) EXPECT_EQ(server.Rpcs(id), payloads) << id;
  EXPECT_THAT(server.frames, ElementsAre(HasSubstr("get_matches_online_users_count")));
}

// Three kinds of error end in the same failure event: an exception from a success subscriber, a
// refusal by the server and a timeout.
TEST_F(RPCHandlerTest, AnyErrorOfACallReachesItsFailureEventASubscribersToo) {
  Heard failures(rpc.OnGetDailyBonusFailure);
  // Subscribed before the listener below, so its exception also keeps the event from reaching that
  // one.
  const auto first = rpc.OnGetDailyBonusSuccess.Subscribe([](const auto& args) { throw JsonError(args.rpc.payload); });
  Heard second(rpc.OnGetDailyBonusSuccess);
  FakeAnswer& bonus = server.OnRpc("get_daily_bonus");
  bonus.Reply("bad payload");
  rpc.GetDailyBonus();
  bonus.Fail("refused");
  rpc.GetDailyBonus();
  bonus.Hold();
  rpc.GetDailyBonus();
  // The clock moves once, after the three calls, so each request has to keep the answer that was
  // scripted when it was made. Ten seconds are enough for the held one to time out.
  clock.Advance(10s);

  std::vector<std::string> messages;
  for (const auto& failure : failures.raised) messages.push_back(failure.inError.Message());
  EXPECT_THAT(messages, ElementsAre("bad payload", "refused", "The request timed out."));
  EXPECT_THAT(second.raised, IsEmpty());
}

TEST_F(RPCHandlerTest, ARankIsGivenOnlyForAnOwnerWhoHasScored) {
  core.remoteConfig.remoteConfigData.game_config = GameConfig{.HalvexBattleClubLeaderboardId = "clubs"};
  // The server names rank 3 in each case, but a score of zero, an empty one or one that is not a
  // number gives no rank.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"12", "3"}, {"0", std::nullopt}, {"", std::nullopt}, {"many", std::nullopt}};
  for (const auto& [score, rank] : cases) {
    // Doubled braces come out of fmt as single ones; {0} is the score.
    server.On("leaderboard.list").Reply(fmt::format(R"({{"owner_records":[{{"score":"{0}","rank":"3"}}]}})", score));
    const Started call(rpc.GetClubBattleRank("g1"));
    clock.Advance(0s);
    EXPECT_EQ(call.value.value(), rank) << score;
  }
  // An empty owner is answered without moving the clock and without a request, as the g1 in each
  // recorded body confirms.
  const Started nobody(rpc.GetPlayerBattleRank(""));
  EXPECT_EQ(nobody.value.value(), std::nullopt);
  EXPECT_THAT(server.Requests("leaderboard.list"), Each(R"({"leaderboard_id":"clubs","owner_ids":["g1"],"limit":1})"));
}

TEST_F(RPCHandlerTest, ALateReplyFindsTheScreenAsItIsThen) {
  Heard donations(rpc.OnDonationRequestSuccess);
  Heard lists(rpc.OnFriendListFetchSuccess);
  server.OnRpc("make_donation").Reply();
  server.On("friends.list").Reply();

  auto gone = std::make_unique<QObject>();
  rpc.MakeDonation({}, gone.get());
  rpc.GetFriendsList();
  // The object dies while the reply is on its way, so the event must carry a null pointer and not
  // a dangling one.
  gone.reset();
  // Set after the call, so showPanel has to be read when the reply arrives.
  game.friendListOpen = true;
  clock.Advance(0s);
  EXPECT_TRUE(donations.raised.at(0).donateObject.isNull());
  EXPECT_TRUE(lists.raised.at(0).showPanel);
}

}  // namespace
}  // namespace velmora
