/*
 * Drives a client against a fake server under a manual clock, checking the exact requests it
 * sends, the replies it parses and the ways it fails. Client calls are lazy tasks: nothing is sent
 * until a Started runs one, and the answer arrives when the clock is advanced, if only by 0 s. A
 * typical test sets the server's answer, starts a call, advances the clock, then reads the value
 * or error from the Started.
 */
#include <gmock/gmock.h>

#include "platform/link/Client.h"
#include "support/FakeServer.h"
#include "support/Started.h"

namespace velmora::link {
namespace {

using testing::ElementsAre;
using testing::Pair;

template <class T>
Task<> Discard(Task<T> task) {
  // The task is a by-value parameter, so it lives in this coroutine's frame for as long as the
  // wait lasts. Dropping the result lets calls of different types share one table.
  co_await task;
}

class ClientTest : public testing::Test {
 protected:
  ManualClock clock;
  FakeServer server{clock};
  Client client{server, clock, FakeServer::Endpoint()};
  const Session session = FakeServer::MakeSession("u1");
};

TEST_F(ClientTest, EveryOperationSendsItsBytesAndItsOwnCredential) {
  using Header = std::pair<const std::string, std::string>;
  const Header serverKey{"X-Server-Key", "server-key"};
  const Header bearer{"Authorization", "Bearer " + session.Token()};
  struct Case {
    Task<> call;
    std::string operation;
    Header credential;
    // Compared as text, so key order counts, and so do keys with default values:
    // ListChannelMessages gets no cursor here and still sends an empty one.
    std::string body;
  } cases[] = {
      {Discard(client.AuthenticateDevice("d", true)), "auth.device", serverKey, R"({"device_id":"d","create":true})"},
      {Discard(client.AuthenticateSocial("t", true, false)), "auth.social", serverKey,
       R"({"token":"t","create":true,"import_friends":false})"},
      {Discard(client.AuthenticateGames("t", false)), "auth.games", serverKey, R"({"token":"t","create":false})"},
      {Discard(client.Rpc(session, "p", R"({not "json" : True})")), "rpc", bearer,
       R"({"rpc_id":"p","payload":"{not \"json\" : True}"})"},
      {Discard(client.RpcWithHttpKey("k", "p")), "rpc", {"X-Http-Key", "k"}, R"({"rpc_id":"p","payload":""})"},
      {Discard(client.GetAccount(session)), "account.get", bearer, "{}"},
      {Discard(client.GetUsers(session, {"a"}, {"b"})), "users.get", bearer, R"({"ids":["a"],"usernames":["b"]})"},
      {Discard(client.ListFriends(session)), "friends.list", bearer, "{}"},
      {client.AddFriends(session, {"a"}), "friends.add", bearer, R"({"ids":["a"]})"},
      {client.DeleteFriends(session, {"a"}), "friends.delete", bearer, R"({"ids":["a"]})"},
      {Discard(client.ListNotifications(session, 20)), "notifications.list", bearer, R"({"limit":20})"},
      {Discard(client.ListLeaderboardRecords(session, "b", {"a"}, 1)), "leaderboard.list", bearer,
       R"({"leaderboard_id":"b","owner_ids":["a"],"limit":1})"},
      {Discard(client.ListGroups(session, "A%", 50)), "groups.list", bearer, R"({"name":"A%","limit":50})"},
      {Discard(client.ListUserGroups(session, "a")), "groups.of_user", bearer, R"({"user_id":"a"})"},
      {Discard(client.ListGroupUsers(session, "g")), "groups.members", bearer, R"({"group_id":"g"})"},
      {client.JoinGroup(session, "g"), "groups.join", bearer, R"({"group_id":"g"})"},
      {client.LeaveGroup(session, "g"), "groups.leave", bearer, R"({"group_id":"g"})"},
      {client.DeleteGroup(session, "g"), "groups.delete", bearer, R"({"group_id":"g"})"},
      {client.AddGroupUsers(session, "g", {"a"}), "groups.add", bearer, R"({"group_id":"g","user_ids":["a"]})"},
      {client.KickGroupUsers(session, "g", {"a"}), "groups.kick", bearer, R"({"group_id":"g","user_ids":["a"]})"},
      {client.PromoteGroupUsers(session, "g", {"a"}), "groups.promote", bearer, R"({"group_id":"g","user_ids":["a"]})"},
      {Discard(client.ListChannelMessages(session, "c", 100, true)), "channel.history", bearer,
       R"({"channel_id":"c","limit":100,"forward":true,"cursor":""})"},
  };
  for (auto& [call, operation, credential, body] : cases) {
    SCOPED_TRACE(operation);
    // Clears out the previous case's request, leaving index 0 for the one started below. Building
    // the table sent nothing.
    server.ClearRecords();
    const Started started(std::move(call));
    const HttpRequest& sent = server.httpRequests.at(0);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.url, "http://game.test:7000/api/" + operation);
    // Matches the full set of headers, so a call that also sent a second credential would fail.
    EXPECT_THAT(sent.headers, testing::UnorderedElementsAre(credential, Pair("Content-Type", "application/json")));
    EXPECT_EQ(sent.body, body);
  }
}

TEST_F(ClientTest, RepliesLoseNoKey) {
  // Parses a reply and writes it back. A key that the reply type lacks is skipped on reading and
  // so goes missing from the output, which makes the comparison fail. The JSON has to list its
  // keys in the type's declaration order.
  const auto expectKept = [&]<class Reply>(const std::string& operation, Task<Reply> task, const std::string& json) {
    server.On(operation).Reply(json);
    const Started call(std::move(task));
    EXPECT_TRUE(call.IsPending());
    clock.Advance(0s);
    EXPECT_EQ(ToJson(call.value.value()), json);
  };
  // Metadata is JSON inside a string and has to come back with its escapes, not as an object.
  const std::string user =
      R"({"id":"u","username":"n","display_name":"Āsha","avatar_url":"a","lang_tag":"hi","location":"l",)"
      R"("timezone":"z","metadata":"{\"level\":2}","social_id":"s","online":true,"create_time":"c","update_time":"t"})";
  const std::string group = R"({"id":"g","name":"N","description":"d","avatar_url":"a","lang_tag":"en","open":true,)"
                            R"("edge_count":3,"max_count":50,"metadata":"m"})";
  const std::string record = R"({"owner_id":"u","username":"n","score":"9","rank":"1","submissions":2,"metadata":"m"})";

  expectKept("account.get", client.GetAccount(session), R"({"user":)" + user + "}");
  expectKept("users.get", client.GetUsers(session, {}), R"({"users":[)" + user + "]}");
  expectKept("friends.list", client.ListFriends(session), R"({"friends":[{"user":)" + user + R"(,"state":2}]})");
  expectKept("groups.list", client.ListGroups(session, "%", 1), R"({"groups":[)" + group + "]}");
  expectKept("groups.of_user", client.ListUserGroups(session, "u"),
             R"({"user_groups":[{"group":)" + group + R"(,"state":1}]})");
  expectKept("groups.members", client.ListGroupUsers(session, "g"),
             R"({"group_users":[{"user":)" + user + R"(,"state":3}]})");
  expectKept("leaderboard.list", client.ListLeaderboardRecords(session, "b", {}, 1),
             R"({"records":[)" + record + R"(],"owner_records":[)" + record + "]}");
  expectKept("notifications.list", client.ListNotifications(session, 1),
             R"({"notifications":[{"id":"n","code":-2,"subject":"s","content":"c","create_time":"t"}],"cursor":"k"})");
  expectKept(
      "channel.history", client.ListChannelMessages(session, "c", 1, true),
      R"({"messages":[{"channel_id":"c","message_id":"m","code":1,"sender_id":"u","content":"x"}],"cursor":"k"})");
}

TEST_F(ClientTest, ABadReplyFailsThatCallAlone) {
  // Kept as a reference, so each step below changes the answer for the next run of `failure`.
  FakeAnswer& answer = server.On("account.get");
  server.OnRpc("other").Reply("fine");
  // Runs the failing call beside a good one, to show that the failure stays with its own call. One
  // minute is longer than the ten-second timeout, so both have ended by the time they are read.
  const auto failure = [&] {
    const Started call(client.GetAccount(session));
    const Started other(client.Rpc(session, "other", ""));
    clock.Advance(1min);
    EXPECT_EQ(other.value.value().payload, "fine");
    EXPECT_FALSE(call.value);
    return call.error;
  };

  // The first four are no JSON object at all; the last two are, but hold a value of the wrong
  // type.
  for (const char* body : {"<html>", "", "null", "[]", R"({"user":7})", R"({"user":{"online":"yes"}})"}) {
    answer.Reply(body);
    EXPECT_TRUE(failure().As<JsonError>()) << body;
  }
  // Well-formed JSON, but the 10 characters around the padding take it past the limit, so it fails
  // as a transport error and not as a JSON error.
  answer.Reply(R"({"pad":")" + std::string(kMaxMessageBytes, 'x') + R"("})");
  EXPECT_TRUE(failure().As<TransportError>());
  answer.Break();
  EXPECT_TRUE(failure().As<TransportError>());

  answer.Fail("Session expired.", 401);
  const Error refusal = failure();
  ASSERT_TRUE(refusal.As<ApiError>());
  EXPECT_EQ(refusal.As<ApiError>()->status, 401);
  EXPECT_EQ(refusal.Message(), "Session expired.");
  // With no message from the server, the text is made from the status.
  answer.Fail("", 502);
  EXPECT_EQ(failure().Message(), "The server answered with status 502.");

  // A good reply one second past the limit is still a timeout.
  answer.After(11s).Reply();
  EXPECT_TRUE(failure().As<TimeoutError>());
}

TEST_F(ClientTest, AnUnansweredCallTimesOutAfterTenSecondsOrAsSet) {
  const Started usual(client.GetAccount(session));
  // Applies to calls started later; `usual` keeps its ten seconds.
  client.SetTimeout(3s);
  const Started hasty(client.GetAccount(session));

  clock.Advance(3s);
  EXPECT_TRUE(hasty.error.As<TimeoutError>());
  // 3 s and 6999 ms make 9999 ms, one short of the limit.
  clock.Advance(6999ms);
  EXPECT_TRUE(usual.IsPending());
  clock.Advance(1ms);
  EXPECT_TRUE(usual.error.As<TimeoutError>());
}

TEST_F(ClientTest, ACallOutlivesItsClientAndMayBeAbandoned) {
  // This client is a temporary and is gone before its task starts, so the task must carry
  // everything it needs.
  auto task = Client(server, clock, {.host = "::1", .port = 443, .useTls = true}).RpcWithHttpKey("k", "config");
  std::optional<Started<RpcReply>> abandoned(client.Rpc(session, "config", ""));
  const Started call(std::move(task));
  // Destroyed while its request is open; the reply that comes later must find nobody to resume.
  abandoned.reset();

  server.OnRpc("config").Reply("settings");
  clock.Advance(1min);
  EXPECT_EQ(call.value.value().payload, "settings");
  // An IPv6 host is put in brackets, which keeps its colons apart from the port's.
  EXPECT_EQ(server.httpRequests.back().url, "https://[::1]:443/api/rpc");
}

TEST_F(ClientTest, SigningInGivesTheSessionInTheToken) {
  // {"user_id":"u7","username":"a?>~","expires_at":5000}, which needs the URL alphabet and would be padded.
  const std::string token = "eyJ1c2VyX2lkIjoidTciLCJ1c2VybmFtZSI6ImE_Pn4iLCJleHBpcmVzX2F0Ijo1MDAwfQ.c2ln";
  server.On("auth.device").Reply(R"({"token":")" + token + R"("})");
  const Started call(client.AuthenticateDevice("d", true));
  clock.Advance(0s);

  const Session& signedIn = call.value.value();
  EXPECT_THAT((std::vector{signedIn.Token(), signedIn.UserId(), signedIn.Username()}),
              ElementsAre(token, "u7", "a?>~"));
  // The expiry second itself counts as expired.
  EXPECT_FALSE(signedIn.HasExpired(4999));
  EXPECT_TRUE(signedIn.HasExpired(5000));
}

TEST_F(ClientTest, WhatIsNotATokenGivesNoSession) {
  const std::string good = session.Token();
  // The first four are: empty, without its second part, with a line break that would start a new
  // header line, and with its first three characters cut off.
  for (const std::string& token : {std::string(), good.substr(0, good.find('.')), good + "\r\nX-Evil: 1",
                                   good.substr(3), std::string("e30.c2ln")}) {
    // QuoteJson escapes the line break, so the reply is valid JSON and the token itself must cause
    // the error.
    server.On("auth.games").Reply(R"({"token":)" + QuoteJson(token) + "}");
    const Started call(client.AuthenticateGames("t", true));
    clock.Advance(0s);
    EXPECT_TRUE(call.error.As<JsonError>()) << token;
  }
}

}  // namespace
}  // namespace velmora::link
