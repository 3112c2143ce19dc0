/*
 * Checks how tasks pass on values and errors, when they stop, and how waits follow engine time; a
 * last test covers changing an event's subscribers during a raise. Tasks run in a scope and leave
 * notes, which a test compares after settling promises or advancing the clock.
 */
#include <gmock/gmock.h>

#include "platform/engine/Component.h"
#include "platform/engine/Promise.h"
#include "support/LogCapture.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class TaskTest : public testing::Test {
 protected:
  Task<int> Doubled(Promise<int> reply) { co_return 2 * co_await reply.Result(); }

  Task<> NoteReply(Promise<int> reply) {
    try {
      notes.push_back(std::to_string(co_await Doubled(reply)));
    } catch (const std::runtime_error& error) {
      notes.emplace_back(error.what());
    }
  }

  Task<> NoteAfter(double seconds, std::string note) {
    co_await Seconds(seconds);
    notes.push_back(note);
  }

  Task<> StopItself() {
    co_await FixedStep();
    // StopAll does not cut the running code short; the task ends at its next co_await.
    scope->StopAll();
    notes.emplace_back("ran on");
    co_await FixedStep();
    notes.emplace_back("resumed");
  }

  static Task<> Fail() {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }

  ManualClock clock;
  Engine engine{clock};
  // Optional, so that a test can destroy the scope while its tasks wait.
  std::optional<TaskScope> scope{std::in_place};
  std::vector<std::string> notes;
};

TEST_F(TaskTest, ValuesAndErrorsTravelUpTheChainOfAwaits) {
  const Promise<int> good;
  const Promise<int> bad;
  scope->Run(NoteReply(good));
  scope->Run(NoteReply(bad));
  // Rejected first, so its note comes first: settling a promise resumes the waiter without a clock
  // step.
  bad.Reject(Error::Of(std::runtime_error("refused")));
  good.Resolve(21);
  // Ignored, as the promise already holds 21; a later reader still gets 2 * 21 = 42.
  good.Resolve(1);
  scope->Run(NoteReply(good));
  EXPECT_THAT(notes, ElementsAre("refused", "42", "42"));
}

TEST_F(TaskTest, TasksDieWithTheirScopeWhereverTheyWait) {
  const Promise<int> reply;
  scope->Run(NoteReply(reply));
  scope->Run(NoteAfter(1, "late"));
  scope.reset();
  reply.Resolve(1);
  clock.Advance(2s);
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TaskTest, StoppingFromInsideTakesEffectAtTheNextWait) {
  const Routine routine = scope->Run(StopItself());
  clock.Advance(1s);
  EXPECT_THAT(notes, ElementsAre("ran on"));
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(TaskTest, WaitsFollowTheTimeScale) {
  scope->Run(NoteAfter(1.5, "second"));
  scope->Run(NoteAfter(1, "first"));
  // At scale 0 the 5 s count for nothing. The waits then see 1.4 s, past 1 but short of 1.5, and
  // 1.6 s after the last step.
  engine.SetTimeScale(0);
  clock.Advance(5s);
  engine.SetTimeScale(1);
  clock.Advance(1400ms);
  EXPECT_THAT(notes, ElementsAre("first"));
  clock.Advance(200ms);
  EXPECT_THAT(notes, ElementsAre("first", "second"));
}

TEST_F(TaskTest, AnEscapingErrorIsLogged) {
  const LogCapture log;
  scope->Run(Fail());
  clock.Advance(1s);
  EXPECT_THAT(log.lines, Contains(HasSubstr("std::runtime_error: boom")));
}

TEST(EventTest, SubscribersMayComeAndGoDuringARaise) {
  Event<int> event;
  std::string calls;
  Subscription second;
  Subscription late;
  // Goes on after its own removal, so the event must keep this callback alive until it returns.
  // `second` is dropped before its turn and is not called; `late` joins during the raise and first
  // hears the next one.
  Subscription first = event.Subscribe([&](int) {
    calls += "first ";
    second.Reset();
    first.Reset();
    late = event.Subscribe([&](int) { calls += "late"; });
  });
  second = event.Subscribe([&](int) { calls += "second "; });
  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(calls, "first late");
  late.Reset();
  EXPECT_FALSE(event.HasSubscribers());
}

}  // namespace
}  // namespace velmora
