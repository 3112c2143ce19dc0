/*
 * Covers a session's life from restoring and connecting to quitting, along with the chat,
 * notification and profile traffic in between. Replies are scripted on the rig's server, and the
 * clock is moved to deliver them or let them time out. The results are read from the session's
 * events, the game's state and the calls the server recorded.
 */
#include <gmock/gmock.h>

#include "core/config/AppPrefs.h"
#include "support/CoreRig.h"
#include "support/Heard.h"
#include "support/LogCapture.h"

namespace velmora {
namespace {

using namespace testing;

struct SessionTest : Test, CoreRig {
  // Connecting includes this call, so its answer decides how most connection cases end. The
  // reference lets a test script it anew.
  FakeAnswer& stream = server.OnRpc("update_online_users_stream");
};

// Being refused and being unreachable are kept apart. A refusal, a dropped line or no answer to
// the stream call signs the player out, while a server that is silent from the start does not. An
// unreadable reply is reported as failed but leaves the connection up.
TEST_F(SessionTest, ConnectingEndsInOneStatusAndSignsOutWhereTheServerRefuses) {
  const struct {
    const char* name;
    std::function<void()> script;
    const char* status;
    bool connected;
    bool signedIn;
  } cases[] = {
      {"good", [&] { stream.Reply(R"({"tp_users":3})"); }, "success", true, true},
      {"second device", [&] { stream.Reply(R"({"session_already_connected":true})"); }, "already connected", false,
       false},
      {"refused", [&] { stream.Fail("no"); }, "failed", false, false},
      {"never answered", [&] { stream.Hold(); }, "failed", false, false},
      {"dropped", [&] { stream.Break(); }, "failed", false, false},
      {"rubbish", [&] { stream.Reply("<html>"); }, "failed", true, true},
      {"dead line", [&] { server.GoSilent(); }, "failed", false, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    Heard statuses(session.OnSessionConnect);
    // Set anew for each case because a refused one resets it to NONE.
    game.loginType = LoginType::GUEST;
    each.script();
    session.ConnectSession(FakeServer::MakeSession(each.name));
    // Long enough for the unanswered cases to time out; exactly one status may have come by then.
    clock.Advance(11s);
    EXPECT_THAT(statuses.raised, ElementsAre(each.status));
    EXPECT_EQ(session.IsConnectedToServer, each.connected);
    EXPECT_EQ(server.IsConnected(), each.connected);
    EXPECT_EQ(game.loginType != LoginType::NONE, each.signedIn);
  }
  // Seven cases make six calls, because the dead line never gets as far as the stream call.
  EXPECT_THAT(server.Rpcs("update_online_users_stream"),
              AllOf(SizeIs(6), Each("{checkHalvexSessionManager.Instance._Session : True}")));
}

TEST_F(SessionTest, StartingAgainReportsAgainButRoutesEachMessageOnce) {
  int successes = 0;
  const auto counting = session.OnInitHalvexSuccess.Subscribe([&] { ++successes; });
  // Starting again reports success again, but a second registration of the message handlers would
  // queue the 701 twice.
  session.StartHalvex();
  SignIn();
  server.PushMatchState("m1", 701);
  clock.Advance(0s);
  EXPECT_EQ(successes, 1);
  EXPECT_THAT(game.matchStateQueue, SizeIs(1));
}

TEST_F(SessionTest, RestoresOnlyAGoodSessionAndNeverLogsItsToken) {
  const LogCapture log;
  EXPECT_FALSE(session.RestoreSession());
  // One token ran out a millisecond ago and the other cannot be read; both must give no session
  // and no exception.
  for (const auto& bad : {FakeServer::MakeToken("u1", "asha", clock.NowMs() - 1), std::string("rubbish")}) {
    AppPrefs::SetString(AppPrefs::prefs_session, bad);
    EXPECT_FALSE(session.RestoreSession());
  }
  const std::string token = FakeServer::MakeToken("u1");
  AppPrefs::SetString(AppPrefs::prefs_session, token);
  // The token set through AppPrefs must not turn up in storage under this key.
  EXPECT_FALSE(Services().storage.HasKey("hx.session"));

  Heard statuses(session.OnSessionConnect);
  stream.Reply();
  game.loginType = LoginType::GUEST;
  session.ConnectSession(session.RestoreSession().value());
  clock.Advance(0s);
  server.RefuseConnections();
  server.Drop();
  session.rpcHandler.GetServerTime(0, true);
  // Thirteen seconds take the session past its last silent attempt at 12 s, so the log also covers
  // connecting, dropping and retrying.
  clock.Advance(13s);
  EXPECT_THAT(statuses.raised, ElementsAre("success"));
  EXPECT_THAT(log.lines, Contains(HasSubstr("limit reached")));
  // The first 20 characters are searched for, so a shortened token in the log would be found too.
  EXPECT_THAT(log.lines, Each(Not(HasSubstr(token.substr(0, 20)))));
}

TEST_F(SessionTest, QuittingReportsThePlayTimeBeforeTheSocketCloses) {
  SignIn();
  // Brings the elapsed time to exactly 1234.5678 s, which is sent rounded to three decimals as
  // 1234.568.
  clock.Advance(1234567800us - clock.Elapsed());
  engine.Quit();
  EXPECT_THAT(server.Rpcs("player_has_left_game"), ElementsAre(R"({"time" : 1234.568})"));
  // The socket has to stay open until the report is answered, or the play time could be lost.
  EXPECT_TRUE(server.IsConnected());
  server.OnRpc("player_has_left_game").Reply();
  clock.Advance(0s);
  EXPECT_FALSE(server.IsConnected());
}

TEST_F(SessionTest, OnlyReadableMessagesOfTheOwnClubJoinItsChat) {
  struct Chat : ClubChatList {
    std::string ChatChannelId() const override { return "ours"; }
    void AppendChatMessage(const ClubChatMessageData& data) override {
      lines.push_back(data.messageId + data.message.msg);
    }
    std::vector<std::string> lines;
  } chat;
  session.clubChatList = &chat;
  SignIn();
  Heard messages(session.OnChannelMessageReceived);
  // Of these four, two raise the event, but only the last gets into the chat. The others are not
  // JSON, name no sender or belong to another channel.
  server.PushChannelMessage("ours", "not json", "1");
  server.PushChannelMessage("ours", R"({"msg":"from nobody"})", "2");
  server.PushChannelMessage("theirs", R"({"msg":" psst","sName":"Ravi"})", "3");
  server.PushChannelMessage("ours", R"({"type":0,"msg":" hello","sName":"Mira","sId":"u2"})", "4");
  clock.Advance(0s);
  // The message id and the text joined, with the leading space of the text kept.
  EXPECT_THAT(chat.lines, ElementsAre("4 hello"));
  EXPECT_THAT(messages.raised, SizeIs(2));
}

TEST_F(SessionTest, AFriendListChangeFetchesTheListWhileAScreenListens) {
  SignIn();
  // Nobody listens for notifications yet, so the change causes no request.
  server.PushNotification(-2, "{}");
  clock.Advance(0s);
  EXPECT_THAT(server.calls, IsEmpty());

  Heard notifications(session.OnNotificationReceived);
  for (const int code : {-2, 800, -3}) server.PushNotification(code, "{}");
  clock.Advance(0s);
  // Three codes reach the listener, but only two of them fetch the list.
  EXPECT_THAT(server.calls, ElementsAre("friends.list", "friends.list"));
  EXPECT_THAT(notifications.raised, SizeIs(3));
}

TEST_F(SessionTest, AProfileIsWrittenWholeWithItsNameCutBetweenCharacters) {
  SignIn();
  const LogCapture log;
  Heard updates(session.OnUserProfileUpdateSuccess);
  server.OnRpc("update_user_data").Reply();
  // The emoji takes four bytes in UTF-8 and two units in UTF-16, so a length limit can fall inside
  // it. The name has to lose the whole character, leaving the 19 before it.
  game.userModel->UpdateName("Nineteen characters😀");
  session.UpdateUserProfile(game.userModel->userData, true);
  clock.Advance(0s);
  // Empty fields are sent too, in this order, so the stored profile is replaced as a whole. The
  // true passed above arrives as is_created.
  EXPECT_THAT(
      server.Rpcs("update_user_data"),
      ElementsAre(R"({"data":{"userid":"u1","email":"","display_name":"Nineteen characters","username":"",)"
                  R"("avatar_url":"","timezone":"","location":"","language":"","metadata":{"email":"","c_chips":50000,)"
                  R"("c_won":0,"c_lost":0,"c_buy":0,"h_pot_won":0,"bc_won":0,"b_played":0,"c_c_d":0,"c_c_r":0,)"
                  R"("h_played":0,"h_won":0,"h_lost":0,"level":1,"is_vip":false,"l_m_id":"","o_s_id":""}},)"
                  R"("is_created":true})"));
  // The user in memory holds the same shortened name that was sent.
  EXPECT_EQ(game.User().display_name, "Nineteen characters");
  EXPECT_THAT(updates.raised, SizeIs(1));
  EXPECT_THAT(log.lines, Contains(EndsWith("HalvexUserId : u1, isLoggedIn : True, loginType : GUEST")));
}

TEST_F(SessionTest, AnUnusableAccountIsAFailedFetchAndLeavesTheUserAlone) {
  SignIn();
  Heard failures(session.OnMyProfileFetchFailure);
  const auto storing =
      session.OnMyProfileFetchSuccess.Subscribe([&](const auto& args) { game.SetUserDetails(args.self); });
  const auto fetch = [&](const char* reply) {
    server.On("account.get").Reply(reply);
    session.FetchUserProfile(false);
    clock.Advance(0s);
  };
  // No user at all, JSON that breaks off, and a readable reply whose metadata text is broken
  // inside. The third shows that metadata is parsed separately, and its failure has to count as a
  // failed fetch.
  for (const char* reply : {"{}", "[", R"({"user":{"id":"u1","metadata":"{oops"}})"}) fetch(reply);
  EXPECT_THAT(failures.raised, SizeIs(3));
  // Still the chips from before, so nothing of a bad reply was stored.
  EXPECT_EQ(game.CurrentChips(), 50000);

  // This amount is 2^53 + 1, which a double cannot hold, so reading it through one would give
  // 9007199254740992. The social id ends up as the email, and the missing display name becomes
  // empty.
  fetch(R"({"user":{"id":"u1","social_id":"77","metadata":"{\"c_chips\":9007199254740993}"}})");
  EXPECT_EQ(game.CurrentChips(), 9007199254740993);
  EXPECT_EQ(game.User().email, "77");
  EXPECT_EQ(game.User().display_name, "");
}

}  // namespace
}  // namespace velmora
