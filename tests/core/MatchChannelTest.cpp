/*
 * Follows match messages from the server into the game's two queues, and joins and sends through
 * GameMatchHandler. Receive pushes messages and lets them arrive, and Opcodes reduces a queue to
 * what the tests compare. The game's currentMatchId decides which queue a message enters, and
 * doProcessMatchState is the gate that lets the current table's queue be drained.
 */
#include <gmock/gmock.h>

#include "core/session/ClientErrors.h"
#include "support/CoreRig.h"
#include "support/Heard.h"

namespace velmora {
namespace {

using namespace testing;

std::vector<int64_t> Opcodes(const MatchStateQueue& queue) {
  std::vector<int64_t> opcodes;
  for (const auto& message : queue) opcodes.push_back(message.opcode);
  return opcodes;
}

struct MatchChannelTest : Test, CoreRig {
  MatchChannelTest() { SignIn(); }

  void Receive(const std::string& matchId, std::initializer_list<int> opcodes) {
    // The whole batch is pushed before the clock moves, so the messages arrive together and in
    // this order.
    for (const int opcode : opcodes) server.PushMatchState(matchId, opcode);
    clock.Advance(0s);
  }

  GameMatchHandler& channel = session.gameMatchHandler;
};

TEST_F(MatchChannelTest, SortsMessagesByTableAndASnapshotReplacesWhatCameBefore) {
  // No table is current yet, so a message from any match goes to the first queue.
  Receive("any", {600});
  game.currentMatchId = "m1";
  Receive("m1", {701});
  // The snapshot, opcode 500, throws away the 701 before it and keeps the 702 after it. Coming
  // from the other table, it leaves the gate shut.
  Receive("m2", {701, 500, 702});
  EXPECT_THAT(Opcodes(game.matchStateQueue), ElementsAre(600, 701));
  EXPECT_THAT(Opcodes(game.matchStateQueue2), ElementsAre(500, 702));
  EXPECT_FALSE(game.doProcessMatchState);

  // For the current table the snapshot clears 600 and 701 and also opens the gate.
  Receive("m1", {500, 603});
  EXPECT_THAT(Opcodes(game.matchStateQueue), ElementsAre(500, 603));
  EXPECT_TRUE(game.doProcessMatchState);
}

TEST_F(MatchChannelTest, TheGateIsLookedAtOncePerDrainAndABadMessageCostsOnlyItself) {
  std::vector<int64_t> handled;
  const auto handler = [&](const link::MatchState& message) {
    handled.push_back(message.opcode);
    // The handler throws on 500, yet 1000 and 701 must still be handled.
    if (message.opcode == 500) throw JsonError("bad");
    game.doProcessMatchState = false;
  };
  Receive("m1", {500, 1000, 701});
  // A drain during a scene change handles nothing and keeps the queue for later.
  game.isChangingScene = true;
  game.DrainCurrentTable(handler);
  EXPECT_THAT(handled, IsEmpty());

  game.isChangingScene = false;
  game.DrainCurrentTable(handler);
  // The handler shut the gate at 1000, but 701 still went through because the gate is looked at
  // when a drain starts. The 702 meets a shut gate and stays queued.
  Receive("m1", {702});
  game.DrainCurrentTable(handler);
  EXPECT_THAT(handled, ElementsAre(500, 1000, 701));
}

TEST_F(MatchChannelTest, ForgettingOneTableKeepsTheOthersMessages) {
  game.matchIdsList = {"m1", "m2"};
  for (const char* id : {"m1", "m2", "m1"}) game.AddOtherMatchInfo({.matchId = id});
  // No table is current, so this message lands in the first queue, where m1's 702 joins it.
  // CleanMatchData therefore has to pick messages by match id and cannot just empty the queue.
  Receive("m2", {701});
  game.currentMatchId = "m1";
  Receive("m1", {702});
  EXPECT_EQ(game.GetOtherMatchInfo("m1").value().matchId, "m2");

  game.CleanMatchData("m2");
  EXPECT_THAT(Opcodes(game.matchStateQueue), ElementsAre(702));
  EXPECT_EQ(game.currentMatchId, "m1");
  // m1 was added twice but is held once.
  EXPECT_THAT(game.matchesInfo, SizeIs(1));

  // The argument is the very field the call empties, so an id held by reference would change
  // during the cleaning.
  game.CleanMatchData(game.currentMatchId);
  EXPECT_TRUE(game.currentMatchId.empty() && game.matchIdsList.empty() && game.matchStateQueue.empty());
}

TEST_F(MatchChannelTest, AJoinTakesQueueOneAtOnceAndWaitsForTheSnapshot) {
  const auto adopting =
      channel.OnMatchJoinSuccess.Subscribe([&](const auto& args) { game.AdoptJoinedMatch(args.match); });
  game.currentMatchId = "m1";
  game.doProcessMatchState = true;
  channel.JoinMatch("m2", false);
  // The message of the new table arrives before the join is answered and must not be lost,
  // although m1 was current when the join began.
  Receive("m2", {510});
  server.AcceptJoins(R"({"s_match_id":"AB12","table_type":2})");
  clock.Advance(0s);
  EXPECT_THAT(Opcodes(game.matchStateQueue), ElementsAre(510));
  EXPECT_FALSE(game.doProcessMatchState);
  EXPECT_THAT(game.matchIdsList, ElementsAre("m2"));

  game.CleanAllMatchData();
  EXPECT_EQ(game.GetTableType(), TableType::POKER);
}

TEST_F(MatchChannelTest, AFailedJoinGivesTheOldTableBackAndSaysWhy) {
  Heard joins(channel.OnMatchJoinSuccess);
  FakeAnswer& join = server.On("match.join");
  const std::pair<std::function<void()>, JoinRefusal> cases[] = {
      {[&] { join.Fail("Match not found"); }, JoinRefusal::MatchNotFound},
      {[&] { join.Fail("You can't join a VIP table"); }, JoinRefusal::VipOnly},
      {[&] { join.Fail("You are not allowed to join this table"); }, JoinRefusal::NotAllowed},
      {[&] { join.Fail("socket is not connected"); }, JoinRefusal::SocketNotConnected},
      {[&] { server.AcceptJoins("not a label"); }, JoinRefusal::Other},
      {[&] { session._Socket().Close(); }, JoinRefusal::SocketNotConnected},
  };
  game.currentMatchId = "m1";
  game.doProcessMatchState = true;
  for (const auto& [script, refusal] : cases) {
    // A new listener for each case makes the count of one belong to that case alone.
    Heard failures(channel.OnMatchJoinFailure);
    script();
    channel.JoinMatch("m2", true);
    clock.Advance(0s);
    ASSERT_THAT(failures.raised, SizeIs(1));
    EXPECT_EQ(JoinRefusalOf(failures.raised[0].inError), refusal);
    EXPECT_TRUE(failures.raised[0].showMatchesPanel);
    // The failed join must restore both the table and the open gate.
    EXPECT_EQ(game.currentMatchId, "m1");
    EXPECT_TRUE(game.doProcessMatchState);
  }
}

TEST_F(MatchChannelTest, ASendReportsItsOutcomeBeforeItReturns) {
  Heard sent(channel.OnMatchDataSendSuccess);
  Heard failed(channel.OnMatchDataSendFailure);
  session.RefreshMatchState("m1");
  EXPECT_THAT(server.Sent(90), ElementsAre("m1"));

  session._Socket().Close();
  channel.SendMatchData("m1", "", 101);
  // The clock has not moved since the calls, so both events were raised inside them. The refresh
  // goes out as opcode 90 with the match id as its data.
  EXPECT_THAT(sent.raised, ElementsAre(FieldsAre("m1", true, 90, "m1", IsFalse())));
  EXPECT_THAT(failed.raised, ElementsAre(FieldsAre("m1", false, 101, "", Truly(IsSocketNotConnected))));
}

}  // namespace
}  // namespace velmora
