/*
 * Drives socket sessions by hand: requests go in as text, the frames sent back are collected by a
 * Visitor, and time passes as the tests move the clock. Ask returns the answer to a request, while
 * events land in the visitor's frames. A FakeMatch called m1 stands behind the house and records
 * in heard what reaches it, so a test can tell whether a frame or the loss of a player got
 * through. The later tests deal with sockets that fall silent, never say hello, or compete for one
 * account.
 */
#include "../HouseTest.h"

namespace velmora::house {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto kJoin = R"("op":"match.join","match_id":"m1")";
// The payload is not valid JSON, as its key has no quotes, yet the call has to be answered.
constexpr auto kGoOnline =
    R"("op":"rpc","rpc_id":"update_online_users_stream","payload":"{checkHalvexSessionManager.Instance._Session : True}")";

class SocketSessionTest : public HouseTest {
 protected:
  FakeMatch match{house.matches};
  Visitor& ann = Guest("Ann");
};

TEST_F(SocketSessionTest, AJoinIsAnsweredBeforeItsSnapshot) {
  EXPECT_EQ(ann.Ask(kJoin), Fill(R"({"match_id":"m1","label":"{\"vip\":false}","authoritative":true,"size":1,)"
                                 R"("presences":[{"user_id":"$","username":"$","status":""}]})",
                                 ann.id, house.accounts.Get(ann.id).username));
  EXPECT_THAT(ann.frames, ElementsAre(R"({"event":"match.state","match_id":"m1","opcode":500,"body":"snapshot"})"));
  EXPECT_THAT(ann.Rpc("get_matches_online_users_count"), HasSubstr(R"("variation_users":0,"poker_users":1,)"));
}

TEST_F(SocketSessionTest, AJoinIsResolvedOrRefused) {
  // A resolver turns the text of a join into the id of a match, or gives nothing if it doesn't
  // know the text.
  house.matches.AddResolver([](const Account&, const std::string& text) {
    return text == "any" ? std::optional<std::string>("m1") : std::nullopt;
  });
  EXPECT_THAT(ann.Ask(R"("op":"match.join","match_id":"any")"), HasSubstr(R"("match_id":"m1")"));
  EXPECT_EQ(ann.Ask(R"("op":"match.join","match_id":"gone")"), "Match not found");
  EXPECT_EQ(Guest("Nobody").Ask(kJoin), "you are not allowed to join this table");
}

TEST_F(SocketSessionTest, ABadFrameCostsOnlyItself) {
  // The opcode 4294967496 is 2^32 + 200. Cut to 32 bits it would be 200 and reach the match, which
  // may hear just the last frame; that one's body is passed on as text although it is no JSON.
  for (const char* frame : {"", "[1]", R"({"id":"x"})", R"({"op":"match.join","match_id":"m1"})",
                            R"({"op":"match.send","match_id":"m1","opcode":4294967496})",
                            R"({"op":"match.send","match_id":"m1","opcode":200,"body":"not JSON"})"}) {
    ann.socket->Receive(frame);
  }
  EXPECT_THAT(match.heard, ElementsAre("200 not JSON"));
  EXPECT_THAT(ann.frames, IsEmpty());
  EXPECT_EQ(ann.Ask(R"("op":"dance")"), "Operation not found.");

  // The changed token makes the hello fail, so the session goes on refusing whatever else is
  // asked.
  Visitor stranger(house, ann.token + "A");
  stranger.Connect();
  EXPECT_EQ(stranger.Ask(kJoin), "Say hello first.");
}

TEST_F(SocketSessionTest, SilenceDropsThePlayer) {
  ann.Ask(kJoin);
  Wait(30s);
  // The two steps fix the limit to the second: still open after nine, closed at the tenth. The
  // match must also learn that the player was dropped.
  clock.Advance(9s);
  EXPECT_FALSE(ann.isClosed);
  clock.Advance(1s);
  EXPECT_TRUE(ann.isClosed);
  EXPECT_THAT(match.heard, ElementsAre("dropped " + ann.id));
}

TEST_F(SocketSessionTest, ASocketThatHasNotSaidHelloWithinFiveSecondsIsClosedHoweverItPings) {
  bool isSilentClosed = false;
  bool isRefusedClosed = false;
  SocketSession silent(house, house.sessions, {[](const std::string&) {}, [&] { isSilentClosed = true; }});
  SocketSession refused(house, house.sessions, {[](const std::string&) {}, [&] { isRefusedClosed = true; }});
  // A hello with a bad token does not count as one, so this socket is under the same deadline as
  // the silent one.
  refused.Receive(Fill(R"({"id":1,"op":"hello","token":"$"})", ann.token + "A"));
  for (int second = 0; second < 4; ++second) {
    clock.Advance(1s);
    for (SocketSession* each : {&silent, &refused}) {
      // Traffic and pings each second keep a socket from being silent, but must not put off the
      // deadline for the hello.
      each->Hear();
      each->Receive(R"({"id":2,"op":"ping"})");
    }
  }
  EXPECT_FALSE(isSilentClosed || isRefusedClosed);
  clock.Advance(1s);
  EXPECT_TRUE(isSilentClosed && isRefusedClosed);
  EXPECT_FALSE(ann.isClosed);
}

TEST_F(SocketSessionTest, TheSameTokenReplacesTheSocket) {
  Visitor again(house, ann.token);
  again.Connect();
  EXPECT_TRUE(ann.isClosed);
  // The old socket goes after the new one has taken its place. Its end must not take the new
  // connection with it or leave the account marked as connected elsewhere.
  ann.socket.reset();
  EXPECT_THAT(again.Ask(kGoOnline), HasSubstr(R"(\"session_already_connected\":false)"));
}

TEST_F(SocketSessionTest, ASecondDeviceWaitsForTheFirstToGo) {
  ann.Ask(kJoin);
  Visitor& second = SignIn("Ann");
  // The second device may say hello while the first is there; going online and joining are what it
  // is held back from.
  EXPECT_EQ(second.Connect(), "{}");
  EXPECT_THAT(second.Ask(kGoOnline), HasSubstr(R"(\"session_already_connected\":true)"));
  EXPECT_EQ(second.Ask(kJoin), "Already logged in from other device.");
  second.Connect();
  // Connecting the second device again must not drop the first from its match.
  EXPECT_THAT(match.heard, IsEmpty());

  ann.socket.reset();
  EXPECT_THAT(second.Ask(kGoOnline), HasSubstr(R"(\"session_already_connected\":false)"));
}

}  // namespace
}  // namespace velmora::house
