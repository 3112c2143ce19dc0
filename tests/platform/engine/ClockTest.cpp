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

}  // namespace
}  // namespace velmora
