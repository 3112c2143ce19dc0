#include <gmock/gmock.h>

#include "platform/engine/ManualClock.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::Le;

TEST(ClockTest, ACancelledTimerIsLetGoOfLongBeforeItWouldHaveFallenDueAndTheRestKeepTheirOrder) {
  ManualClock clock;
  std::vector<std::string> fired;
  const Subscription last = clock.After(3s, [&] { fired.emplace_back("last"); });
  const Subscription first = clock.After(1s, [&] { fired.emplace_back("first"); });
  const Subscription ticking = clock.Every(2s, [&] { fired.emplace_back("tick"); });

  // A connection's idle limit, set anew for every request it serves.
  for (int request = 0; request < 10'000; ++request) {
    const Subscription idle = clock.After(5min, [&] { fired.emplace_back("idle"); });
    ASSERT_THAT(clock.Held(), Le(2 * 4 + 64)) << request;
  }
  const Subscription second = clock.After(1s, [&] { fired.emplace_back("second"); });

  clock.Advance(10min);
  EXPECT_THAT(std::vector(fired.begin(), fired.begin() + 4), ElementsAre("first", "second", "tick", "last"));
  EXPECT_EQ(std::count(fired.begin(), fired.end(), "idle"), 0);
}

TEST(ClockTest, TheTimersHeldStayWithinTwiceTheLiveOnesAsACrowdLeavesAndAsTimersFire) {
  ManualClock clock;
  std::vector<Subscription> live;
  const auto expectWithinBound = [&](const char* when) {
    const auto stillToFire =
        std::count_if(live.begin(), live.end(), [](const auto& timer) { return timer.IsActive(); });
    EXPECT_THAT(clock.Held(), Le(2 * stillToFire + 64)) << when;
  };

  // A crowd's idle limits, cancelled as the crowd leaves.
  for (int player = 0; player < 1'000; ++player) live.push_back(clock.After(5min, [] {}));
  live.clear();
  expectWithinBound("once the crowd has left");

  // Three that stay, and a timer set and cancelled for each request.
  int fired = 0;
  for (int player = 0; player < 3; ++player) live.push_back(clock.After(4min, [&] { ++fired; }));
  for (int request = 0; request < 100; ++request) {
    const Subscription idle = clock.After(5min, [] {});
  }
  expectWithinBound("after a set and a cancel for each request");

  // Half of a crowd's timers cancelled, then the other half fired, until only the three are left to fire.
  for (int player = 0; player < 1'000; ++player)
    live.push_back(clock.After(player % 2 == 0 ? 2s : 5min, [&] { ++fired; }));
  for (size_t timer = 4; timer < live.size(); timer += 2) live[timer].Reset();
  clock.Advance(3s);
  expectWithinBound("once the live ones have fired");
  EXPECT_EQ(fired, 500);
}

}  // namespace
}  // namespace velmora
