#include <gmock/gmock.h>

#include "house/net/Backlog.h"

namespace velmora::house {
namespace {

struct Holder final : Backlog::Holder {
  explicit Holder(int64_t bytes, bool isClearedByACut = true) : unsent(bytes), isClearedByACut(isClearedByACut) {}
  Holder(int64_t bytes, std::optional<Duration> untakenSince) : unsent(bytes), untakenSince(untakenSince) {}
  int64_t Held() const override { return unsent; }
  std::optional<Duration> UntakenSince() const override { return untakenSince; }
  void CutOff() override {
    isCut = true;
    if (isClearedByACut) unsent = 0;
  }
  int64_t unsent;
  bool isClearedByACut = true;
  std::optional<Duration> untakenSince;
  bool isCut = false;
};

std::vector<bool> AreCut(const std::vector<Holder>& holders) {
  std::vector<bool> cut;
  for (const Holder& holder : holders) cut.push_back(holder.isCut);
  return cut;
}

TEST(Backlog, OnceTheWholePassesTheBudgetThoseThatHoldTheMostAreCutOff) {
  Backlog backlog(100);
  std::vector<Holder> holders{Holder(30), Holder(50), Holder(20)};
  for (Holder& holder : holders) backlog.Update(holder);
  EXPECT_EQ(AreCut(holders), (std::vector{false, false, false}));

  holders[2].unsent = 45;
  backlog.Update(holders[2]);
  EXPECT_EQ(AreCut(holders), (std::vector{false, true, false}));

  // What went unnoticed counts as it is now: the first has taken its bytes, so the third may hold more.
  holders[0].unsent = 0;
  holders[2].unsent = 90;
  backlog.Update(holders[2]);
  EXPECT_EQ(AreCut(holders), (std::vector{false, true, false}));

  // One that has left counts no more. Whoever holds the most goes, a newcomer or one alone.
  backlog.Leave(holders[2]);
  holders[0].unsent = 60;
  backlog.Update(holders[0]);
  Holder newcomer(70);
  backlog.Update(newcomer);
  EXPECT_EQ(AreCut(holders), (std::vector{false, true, false}));
  EXPECT_TRUE(newcomer.isCut);
  holders[0].unsent = 101;
  backlog.Update(holders[0]);
  EXPECT_TRUE(holders[0].isCut);
}

TEST(Backlog, ThoseNotSeenTakingAreCutFirstTheOldestFirstAndThenTheLargest) {
  Backlog backlog(100);
  // One seen taking, however much it holds, outlasts those that are not; of those, the newest outlasts the older.
  std::vector<Holder> holders{Holder(50, std::nullopt), Holder(20, 1s), Holder(25, 3s), Holder(30, 4s)};
  for (Holder& holder : holders) backlog.Update(holder);
  EXPECT_EQ(AreCut(holders), (std::vector{false, true, true, false}));

  // Among those seen taking, the largest goes.
  holders[3].untakenSince.reset();
  Holder taking(40, std::nullopt);
  backlog.Update(taking);
  EXPECT_EQ(AreCut(holders), (std::vector{true, true, true, false}));
  EXPECT_FALSE(taking.isCut);
}

TEST(Backlog, ACutNeverReachesOneThatHoldsNothing) {
  Backlog backlog(100);
  // Should a cut give nothing back, the rest go before the whole is under the budget, but only those that hold some.
  std::vector<Holder> holders{Holder(0), Holder(60, false), Holder(50, false), Holder(0)};
  for (Holder& holder : holders) backlog.Update(holder);
  EXPECT_EQ(AreCut(holders), (std::vector{false, true, true, false}));
}

}  // namespace
}  // namespace velmora::house
