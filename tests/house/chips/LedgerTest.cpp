/*
 * Drives the ledger through stakes, hands and matches, then reads the outcome back from the
 * accounts and from the ledger itself. Chips leave the wallet when they are staked, hands change
 * the stakes, and unstaking brings chips back to the wallet. The last test opens a second house on
 * copied files to see what survives a kill.
 */
#include <QFileInfo>
#include <QTemporaryDir>

#include "../HouseTest.h"

namespace velmora::house {
namespace {

using LedgerTest = HouseTest;

TEST_F(LedgerTest, AHandMovesStakesAndStatistics) {
  Ledger& ledger = house.ledger;
  const std::string ann = Guest("Ann").id;
  const std::string bob = Guest("Bob").id;
  ledger.Enter("m1", ann);
  ASSERT_TRUE(ledger.Stake("m1", ann, 1000) && ledger.Stake("m1", bob, 1000));
  // Four hands of 200 take Ann's stake from 1000 to 1800, which is the sum unstaked below, and
  // Bob's from 1000 down to 200.
  for (int i = 0; i < 4; ++i) ledger.SettleHand("m1", {{ann, 200, 400}, {bob, -200}});

  ledger.Enter("m2", ann);
  EXPECT_EQ(house.accounts.Get(ann).lastMatchId, "m2");
  ledger.Leave("m2", ann);
  EXPECT_EQ(house.accounts.Get(ann).lastMatchId, "m1");
  ledger.Unstake("m1", ann, 1800);
  ledger.Leave("m1", ann);

  const Account winner = house.accounts.Get(ann);
  // The wallet is 100,000 - 1000 staked + 1800 unstaked = 100,800. The highest pot is that of a
  // single hand, 400, not a sum.
  EXPECT_EQ(
      std::tuple(winner.chips, winner.chipsWon, winner.highestPot, winner.handsWon, winner.Level(), winner.lastMatchId),
      std::tuple(100'800, 800, 400, 4, 2, ""));
  const Account loser = house.accounts.Get(bob);
  EXPECT_EQ(std::tuple(loser.chipsWon, loser.chipsLost, loser.handsPlayed, loser.handsWon), std::tuple(0, 800, 4, 0));
  EXPECT_EQ(ledger.Result("m1", ann), 800);
  EXPECT_EQ(ledger.Result("m1", bob), -800);

  // A result outlives leaving the match and entering another one. Entering the same match again
  // starts it from 0.
  ledger.Enter("m2", ann);
  EXPECT_EQ(ledger.Result("m1", ann), 800);
  ledger.Enter("m1", ann);
  EXPECT_EQ(ledger.Result("m1", ann), 0);
}

TEST_F(LedgerTest, AMovementThatFailsChangesNothing) {
  Ledger& ledger = house.ledger;
  const std::string ann = Guest("Ann").id;
  const std::string bob = Guest("Bob").id;
  ASSERT_TRUE(ledger.Stake("m1", ann, 1000));

  EXPECT_FALSE(ledger.Stake("m1", ann, 99'001));
  EXPECT_ANY_THROW((void)ledger.Spend(ann, -5));
  EXPECT_ANY_THROW(ledger.Credit(ann, INT64_MAX));
  EXPECT_ANY_THROW(ledger.Unstake("m1", ann, 1001));
  // Bob has no stake in m1, so the hand fails as a whole and Ann's gain of 200 must not remain.
  EXPECT_ANY_THROW(ledger.SettleHand("m1", {{ann, 200, 400}, {bob, -200}}));
  EXPECT_ANY_THROW((void)ledger.Donate(ann, "nobody", 10));

  EXPECT_EQ(ledger.Wallet(ann), 99'000);
  EXPECT_EQ(ledger.Staked("m1", ann), 1000);
  EXPECT_EQ(house.accounts.Get(ann).handsPlayed, 0);
}

TEST(RestartTest, AKilledHouseReturnsStakesAndHonoursOldSessions) {
  ManualClock clock;
  const QTemporaryDir folder, copy;
  House killed(clock, {.dataDir = folder.path().toStdString(), .listen = ""});
  const Account ann = killed.accounts.Create(Origin::Device, "phone");
  killed.ledger.Enter("m1", ann.id);
  ASSERT_TRUE(killed.ledger.Stake("m1", ann.id, 7000) && killed.ledger.Stake("m2", ann.id, 500));
  killed.ledger.SettleHand("m1", {{ann.id, -300}});

  // The files as a kill would leave them, with no orderly close.
  for (const char* name : {"house.sqlite", "house.sqlite-wal"}) {
    // SQLite may still hold recent commits in the write-ahead log, so both files are needed to see
    // the stakes.
    ASSERT_TRUE(QFile::copy(folder.filePath(name), copy.filePath(name)));
    EXPECT_FALSE(QFileInfo(folder.filePath(name)).permission(QFile::ReadOther)) << name;
  }
  House next(clock, {.dataDir = copy.path().toStdString(), .listen = ""});
  const Account back = next.sessions.Verify(killed.sessions.Issue(ann));
  // The wallet held 100,000 - 7000 - 500 = 92,500. The stakes come back as the last hand left
  // them: 6700 from m1 and 500 from m2, which makes 99,700.
  EXPECT_EQ(back.chips, 99'700);
  EXPECT_EQ(back.lastMatchId, "");
  EXPECT_EQ(next.ledger.Staked("m1", ann.id), 0);
  EXPECT_EQ(next.houseAccounts.All().size(), killed.houseAccounts.All().size());
}

}  // namespace
}  // namespace velmora::house
