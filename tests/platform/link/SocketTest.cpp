/*
 * Drives a socket against a fake server under a manual clock. Replies and pushed frames are
 * delivered when the clock is advanced, 0 s being enough for whatever is due. The fixture
 * subscribes first and writes what it hears into one list, so tests compare order as well as
 * content. Along the way they pin the timing: a ping every 2 s, a request timeout of 10 s, and a
 * disconnect after 5 s without a frame.
 */
#include <gmock/gmock.h>

#include "platform/link/Socket.h"
#include "support/FakeServer.h"
#include "support/LogCapture.h"
#include "support/Started.h"

namespace velmora::link {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class SocketTest : public testing::Test {
 protected:
  SocketTest() {
    Note(socket->OnMatchState);
    subscriptions.push_back(socket->OnDisconnect.Subscribe([this] { heard.emplace_back("disconnect"); }));
    subscriptions.push_back(socket->OnError.Subscribe([this](const Error&) { heard.emplace_back("error"); }));
  }

  template <class Record>
  void Note(Event<Record>& event) {
    subscriptions.push_back(event.Subscribe([this](const Record& record) { heard.push_back(ToJson(record)); }));
  }

  void Connect() {
    const Started connect(socket->Connect(session));
    clock.Advance(0s);
    // A failed ASSERT returns from this method, not from the test that called it.
    ASSERT_TRUE(connect.value);
  }

  /// Calls `then` as soon as the task has ended, however it did.
  template <class T>
  static Task<> After(Task<T> task, std::function<void()> then) {
    try {
      co_await task;
    } catch (const TransportError&) {
    }
    // `then` may destroy the socket. An error that is not a TransportError skips this call and
    // passes on.
    then();
  }

  static std::string State(int opcode) {
    // fmt halves the doubled braces: State(500) gives {"match_id":"m","opcode":500,"body":"{}"}.
    return fmt::format(R"({{"match_id":"m","opcode":{},"body":"{{}}"}})", opcode);
  }

  ManualClock clock;
  FakeServer server{clock};
  std::unique_ptr<Socket> socket = std::make_unique<Socket>(server, clock, FakeServer::Endpoint());
  const Session session = FakeServer::MakeSession("u1");
  std::vector<std::string> heard;
  // Declared after `socket` and `heard`, so the subscriptions end first.
  std::vector<Subscription> subscriptions;
};

TEST_F(SocketTest, SendsItsBytesAndMatchesRepliesById) {
  Connect();
  const Started rpc(socket->Rpc("count", "{x : True}"));
  const Started join(socket->JoinMatch(R"({"bet_amount":5})"));
  // Carries no id and gets no reply, so the next request is number 4. Number 1 was the hello that
  // Connect sent.
  socket->SendMatchState("m", 90, "m");
  const Started channel(socket->JoinChannel("g", ChannelType::Group, true, false));
  const Started write(socket->WriteChannelMessage("c", "hi"));
  const Started leave(socket->LeaveChannel("c"));

  const std::string match = R"({"match_id":"m","label":"l","authoritative":true,"size":1,)"
                            R"("presences":[{"user_id":"u","username":"n","status":"s"}]})";
  // The answers are set after the requests went out, in reverse order; matching by id still gives
  // each to its own request.
  server.On("channel.leave").Fail("Channel not found");
  server.On("channel.write").Reply(R"({"message_id":"w"})");
  server.On("channel.join").Reply(R"({"channel_id":"c"})");
  server.On("match.join").Reply(match);
  server.OnRpc("count").Reply("7");
  // Two seconds also bring the first ping, which takes id 7.
  clock.Advance(2s);

  EXPECT_THAT(server.socketUrls, ElementsAre("ws://game.test:7000/socket"));
  EXPECT_THAT(server.frames,
              ElementsAre(R"({"id":1,"op":"hello","token":")" + session.Token() + R"(","appear_online":false})",
                          R"({"id":2,"op":"rpc","rpc_id":"count","payload":"{x : True}"})",
                          R"({"id":3,"op":"match.join","match_id":"{\"bet_amount\":5}"})",
                          R"({"op":"match.send","match_id":"m","opcode":90,"body":"m"})",
                          R"({"id":4,"op":"channel.join","target":"g","type":3,"persistent":true,"hidden":false})",
                          R"({"id":5,"op":"channel.write","channel_id":"c","content":"hi"})",
                          R"({"id":6,"op":"channel.leave","channel_id":"c"})", R"({"id":7,"op":"ping"})"));
  EXPECT_EQ(rpc.value.value().payload, "7");
  EXPECT_EQ(ToJson(join.value.value()), match);
  EXPECT_EQ(channel.value.value().channel_id, "c");
  EXPECT_EQ(write.value.value().message_id, "w");
  EXPECT_TRUE(leave.error.As<SocketError>());
  EXPECT_EQ(leave.error.Message(), "Channel not found");
}

TEST_F(SocketTest, EveryEventReachesItsSubscribersWhole) {
  Connect();
  Note(socket->OnMatchPresence);
  Note(socket->OnNotification);
  Note(socket->OnChannelMessage);
  Note(socket->OnChannelPresence);
  Note(socket->OnStreamState);
  Note(socket->OnStreamPresence);
  const std::string who = R"({"user_id":"u","username":"n","status":"s"})";
  const std::string moves = R"("joins":[)" + who + R"(],"leaves":[)" + who + "]";
  const std::string stream = R"("stream":{"mode":1000,"label":"l"},)";
  const struct {
    std::string event;
    std::string keys;
    // The key under which the event nests its record, or empty if the record's keys stand beside
    // "event".
    std::string wrapper;
  } cases[] = {
      {"match.state", R"("match_id":"m","opcode":500,"body":"not json","sender":)" + who},
      {"match.presence", R"("match_id":"m",)" + moves},
      {"notification", R"("id":"n","code":601,"subject":"s","content":"c","create_time":"t")", "notification"},
      {"channel.message", R"("channel_id":"c","message_id":"m","code":1,"sender_id":"u","content":"x")", "message"},
      {"channel.presence", R"("channel_id":"c",)" + moves},
      {"stream.state", stream + R"("state":"busy")"},
      {"stream.presence", stream + moves},
  };
  for (const auto& [event, keys, wrapper] : cases) {
    const std::string content = wrapper.empty() ? keys : fmt::format(R"("{}":{{{}}})", wrapper, keys);
    server.Push(fmt::format(R"({{"event":"{}",{}}})", event, content));
    clock.Advance(0s);
    // The record comes back without the event name or wrapper, and with each key that was sent.
    // The exchange empties the list for the next case.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre('{' + keys + '}'));
  }
}

TEST_F(SocketTest, AJoinsWaiterResumesBeforeTheSnapshot) {
  Connect();
  const Started join(After(socket->JoinMatch("m"), [this] { heard.emplace_back("joined"); }));
  server.AcceptJoins();
  // The state follows the join's reply at once, and both are delivered in the same clock step. The
  // waiter has to run in between, or it would not be ready for the first state of its match.
  server.PushMatchState("m", 500);
  clock.Advance(0s);
  EXPECT_THAT(heard, ElementsAre("joined", State(500)));
}

TEST_F(SocketTest, ABadFrameOrAThrowingSubscriberCostsOnlyThatFrame) {
  Connect();
  const LogCapture log;
  // Throws the same type that a bad frame may cause, yet it is logged and not raised through
  // OnError.
  const auto thrower = socket->OnNotification.Subscribe([](const Notification&) { throw JsonError("bad content"); });

  for (const char* frame : {"{oops", "[]", R"({"id":"seven"})", R"({"event":"match.state","opcode":"x"})"}) {
    server.Push(frame);
  }
  // An unknown event and a reply to no known request are both passed over: they add neither an
  // error nor a log line.
  server.Push(R"({"event":"from.the.future"})");
  server.Push(R"({"id":99,"result":{}})");
  server.PushNotification(601, "");
  server.PushMatchState("m", 701);
  clock.Advance(0s);

  EXPECT_THAT(heard, ElementsAre("error", "error", "error", "error", State(701)));
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("bad content")));
}

TEST_F(SocketTest, AWrongLateOrMissingReplyFailsThatRequestAlone) {
  Connect();
  server.On("match.join").Reply(R"({"size":"many"})");
  // The request is over after 10 s, so the reply at 11 s finds none waiting. That must not count
  // as an error either.
  server.OnRpc("late").After(11s).Reply();
  server.OnRpc("slow").After(9s).Reply("made it");
  const Started wrong(socket->JoinMatch("m"));
  const Started late(socket->Rpc("late", ""));
  const Started never(socket->Rpc("never", ""));
  const Started slow(socket->Rpc("slow", ""));
  const Started huge(socket->Rpc("slow", std::string(kMaxMessageBytes, 'x')));
  {
    // Dropped at the end of this block, while its reply is still to come at 9 s.
    const Started abandoned(socket->Rpc("slow", ""));
  }
  clock.Advance(10s);
  EXPECT_TRUE(wrong.error.As<JsonError>());
  EXPECT_TRUE(late.error.As<TimeoutError>());
  EXPECT_TRUE(never.error.As<TimeoutError>());
  EXPECT_TRUE(huge.error.As<TransportError>());
  EXPECT_EQ(slow.value.value().payload, "made it");

  clock.Advance(50s);
  EXPECT_TRUE(socket->IsConnected());
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(server.Requests("ping"), SizeIs(30));
}

TEST_F(SocketTest, FiveSecondsWithoutAnyFrameAreADisconnect) {
  Connect();
  // Without ping replies the line is silent, apart from the state pushed at 4 s. That starts the
  // count again, so the disconnect comes at 4 + 5 = 9 s.
  server.On("ping").Hold();
  clock.Advance(4s);
  server.PushMatchState("m", 701);
  clock.Advance(4999ms);
  EXPECT_TRUE(socket->IsConnected());
  clock.Advance(1ms);
  EXPECT_THAT(heard, ElementsAre(State(701), "disconnect"));
  EXPECT_FALSE(server.IsConnected());
}

TEST_F(SocketTest, HoweverItEndsPendingAndLaterRequestsFail) {
  const struct {
    std::function<void()> end;
    // Close is the caller's own act and raises nothing; a drop and a silence raise one disconnect
    // each.
    std::vector<std::string> events;
  } cases[] = {
      {[&] { server.Drop(); }, {"disconnect"}},
      {[&] { socket->Close(); }, {}},
      {[&] { server.GoSilent(); }, {"disconnect"}},
  };
  EXPECT_THROW(socket->SendMatchState("m", 200, ""), TransportError);
  for (const auto& [end, events] : cases) {
    Connect();
    const Started pending(socket->JoinMatch("m"));
    end();
    // Longer than the 5 s of silence but shorter than the 10 s request timeout, so the error comes
    // from the lost connection.
    clock.Advance(6s);
    EXPECT_EQ(pending.error.Message(), "Socket is not connected.");
    EXPECT_EQ(Started(socket->Rpc("p", "")).error.Message(), "Socket is not connected.");
    EXPECT_THROW(socket->SendMatchState("m", 200, ""), TransportError);

    server.ClearRecords();
    // Shows that the pings have stopped and that no second disconnect follows.
    clock.Advance(1min);
    EXPECT_EQ(std::exchange(heard, {}), events);
    EXPECT_THAT(server.frames, IsEmpty());
  }
}

TEST_F(SocketTest, AFailedAttemptTellsItsCallersAndRaisesNoDisconnect) {
  // Two callers share one attempt and must get the same error, which their equal traces show.
  // `meanwhile` runs while the attempt is under way, and 5 s are enough for an unanswered hello to
  // time out.
  const auto failure = [&](std::function<void()> meanwhile = [] {}) {
    const Started first(socket->Connect(session));
    const Started second(socket->Connect(session));
    EXPECT_EQ(Started(socket->Rpc("p", "")).error.Message(), "Socket is not connected.");
    meanwhile();
    clock.Advance(5s);
    EXPECT_EQ(second.error.Trace(), first.error.Trace());
    EXPECT_FALSE(socket->IsConnected() || server.IsConnected());
    return first.error;
  };

  EXPECT_EQ(failure([&] { socket->Close(); }).Message(), "Socket is not connected.");
  server.On("hello").Fail("Invalid token.");
  EXPECT_EQ(failure().Message(), "Invalid token.");
  server.On("hello").Hold();
  EXPECT_TRUE(failure().As<TimeoutError>());
  server.RefuseConnections();
  EXPECT_EQ(failure().Message(), "Connection refused");

  // Four attempts by two callers each, and one socket opened per attempt.
  EXPECT_THAT(server.socketUrls, SizeIs(4));
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SocketTest, OnlyAnotherSessionReplacesTheConnectionWhoseFramesAreThenDiscarded) {
  Connect();
  // The same session succeeds at once, with no clock step and no new socket.
  EXPECT_TRUE(Started(socket->Connect(session)).value);
  EXPECT_THAT(server.socketUrls, SizeIs(1));

  const Started old(socket->Rpc("p", ""));
  // The state and the drop are queued but not delivered, as the clock stands still. The new
  // connection has to discard both, so neither a state nor a disconnect is heard.
  server.PushMatchState("m", 604);
  server.Drop();
  const Session other = FakeServer::MakeSession("u2");
  const Started connect(socket->Connect(other));
  clock.Advance(0s);

  EXPECT_TRUE(connect.value);
  EXPECT_THAT(server.Requests("hello").back(), HasSubstr(other.Token()));
  EXPECT_EQ(old.error.Message(), "Socket is not connected.");
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SocketTest, ADisconnectSubscriberMayReconnectAtOnce) {
  Connect();
  // Declared before the subscription that runs tasks in it, so it is destroyed after that.
  TaskScope scope;
  const auto reconnect = socket->OnDisconnect.Subscribe([&] { scope.Run(socket->Connect(session)); });
  server.Drop();
  clock.Advance(1min);
  EXPECT_TRUE(socket->IsConnected());
  EXPECT_THAT(heard, ElementsAre("disconnect"));
}

TEST_F(SocketTest, ASubscriberMayDestroyTheSocketUnderARequest) {
  Connect();
  const Started pending(socket->Rpc("p", ""));
  // Made while the socket lives but started after its end; it must then fail without touching the
  // socket.
  auto unstarted = socket->Rpc("p", "");
  // Runs after the fixture's own subscriber, so the first state is recorded and the second is
  // discarded with the socket.
  const auto destroyer = socket->OnMatchState.Subscribe([&](const MatchState&) { socket.reset(); });
  server.PushMatchState("m", 2000);
  server.PushMatchState("m", 500);
  clock.Advance(1min);

  EXPECT_THAT(heard, ElementsAre(State(2000)));
  // Destroying the socket does not fail the request; its own timeout ends it.
  EXPECT_TRUE(pending.error.As<TimeoutError>());
  EXPECT_EQ(Started(std::move(unstarted)).error.Message(), "Socket is not connected.");
}

TEST_F(SocketTest, ARequestThatFailsInADropMayDestroyTheSocket) {
  Connect();
  // Destroys the socket while the drop is still failing requests. The second must be failed all
  // the same, and the disconnect, whose turn comes after the requests, is no longer heard.
  const Started first(After(socket->Rpc("p", ""), [&] { socket.reset(); }));
  const Started second(socket->Rpc("p", ""));
  server.Drop();
  clock.Advance(0s);
  EXPECT_EQ(second.error.Message(), "Socket is not connected.");
  EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace velmora::link
