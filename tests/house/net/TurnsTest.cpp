#include <QCoreApplication>

#include <gmock/gmock.h>

#include "house/net/Turns.h"

namespace velmora::house {
namespace {

using testing::ElementsAre;

/// Time that passes only as the readers work.
struct Worked {
  Duration now{};
  Turns turns{[this] { return now; }};
};

/// A connection that always has more to read, in pieces that each take the same time.
struct Reader final : Turns::Reader {
  Reader(Worked& worked, std::string address, Duration work)
      : Turns::Reader(std::move(address)), worked(worked), work(work) {}
  ~Reader() { worked.turns.Leave(*this); }

  void TakeTurn() override {
    ++turnsTaken;
    {
      Turns::Turn turn(worked.turns, *this);
      while (turn.MayGoOn()) {
        worked.now += work;
        spent += work;
      }
    }
    worked.turns.Wait(*this);
  }

  Worked& worked;
  Duration work;
  Duration spent{};
  int turnsTaken = 0;
};

/// What each spent in the next round.
std::vector<Duration> SpentInARound(const std::vector<Reader*>& readers) {
  std::vector<Duration> before;
  for (const Reader* reader : readers) before.push_back(reader->spent);
  QCoreApplication::processEvents();
  for (size_t i = 0; i < readers.size(); ++i) before[i] = readers[i]->spent - before[i];
  return before;
}

TEST(Turns, AddressesThatHaveWorkShareEachRoundAndOneAloneMayUseAllOfIt) {
  Worked worked;
  const Duration piece = 1us;
  const Duration third = Turns::kRound / 3;
  Reader alone(worked, "127.0.0.2", piece);
  alone.TakeTurn();
  EXPECT_THAT(SpentInARound({&alone}), ElementsAre(Turns::kRound));

  // The two sockets of one address share its part, and a player from another address has as much as they have.
  Reader first(worked, "127.0.0.3", piece);
  Reader second(worked, "127.0.0.3", piece);
  Reader player(worked, "127.0.0.4", piece);
  for (Reader* reader : {&first, &second, &player}) reader->TakeTurn();
  SpentInARound({});
  const std::vector<Duration> once = SpentInARound({&alone, &first, &second, &player});
  EXPECT_THAT(once, testing::AnyOf(ElementsAre(third, third, 0us, third), ElementsAre(third, 0us, third, third)));
  // The one that had no turn goes first in the next round.
  EXPECT_THAT(SpentInARound({&alone, &first, &second, &player}), ElementsAre(third, once[2], once[1], third));

  // Once the others have gone, the one left has the house to itself again.
  worked.turns.Leave(first);
  worked.turns.Leave(second);
  worked.turns.Leave(player);
  SpentInARound({});
  EXPECT_THAT(SpentInARound({&alone}), ElementsAre(Turns::kRound));
}

TEST(Turns, AnAddressDoesAtLeastItsLeastShareInARoundHoweverManyHaveWork) {
  Worked worked;
  std::vector<std::unique_ptr<Reader>> crowd;
  std::vector<Reader*> readers;
  for (int address = 0; address < 1000; ++address) {
    crowd.push_back(std::make_unique<Reader>(worked, "10.0." + std::to_string(address), 1us));
    readers.push_back(crowd.back().get());
    crowd.back()->TakeTurn();
  }
  SpentInARound({});
  for (const Duration spent : SpentInARound(readers)) ASSERT_EQ(spent, Turns::kLeastShare);
}

TEST(Turns, AnAddressThatDoesMoreThanItsShareOwesTheRestAndHasNoTurnWhileItOwes) {
  Worked worked;
  // Each of its requests takes half as long again as a round.
  Reader costly(worked, "127.0.0.2", Turns::kRound * 3 / 2);
  costly.TakeTurn();
  // Alone, it pays off a whole round in each: it does a round's work in each round, however costly its requests.
  Duration alone{};
  for (int round = 0; round < 6; ++round) alone += SpentInARound({&costly})[0];
  EXPECT_EQ(alone, 6 * Turns::kRound);

  // Beside a player its share is half a round, so each of its requests is paid off in three rounds, and meanwhile the
  // player has its share in every one.
  Reader player(worked, "127.0.0.3", 1us);
  player.TakeTurn();
  costly.turnsTaken = 0;
  for (int round = 0; round < 6; ++round) {
    EXPECT_THAT(SpentInARound({&player}), ElementsAre(Turns::kRound / 2)) << round;
  }
  EXPECT_EQ(costly.turnsTaken, 2);
}

}  // namespace
}  // namespace velmora::house
