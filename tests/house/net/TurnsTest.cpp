#include <QCoreApplication>

#include <gmock/gmock.h>

#include "house/net/Turns.h"

namespace velmora::house {
namespace {

using testing::ElementsAre;

/// A connection that always has more to read, in pieces of the same work.
struct Reader final : Turns::Reader {
  Reader(Turns& turns, std::string address, int64_t work)
      : Turns::Reader(std::move(address)), turns(turns), work(work) {}
  ~Reader() { turns.Leave(*this); }

  void TakeTurn() override {
    ++turnsTaken;
    while (turns.MaySpend(*this)) {
      turns.Spend(*this, work);
      spent += work;
    }
    turns.Wait(*this);
  }

  Turns& turns;
  int64_t work;
  int64_t spent = 0;
  int turnsTaken = 0;
};

/// What each spent in the next round.
std::vector<int64_t> SpentInARound(const std::vector<Reader*>& readers) {
  std::vector<int64_t> before;
  for (const Reader* reader : readers) before.push_back(reader->spent);
  QCoreApplication::processEvents();
  for (size_t i = 0; i < readers.size(); ++i) before[i] = readers[i]->spent - before[i];
  return before;
}

TEST(Turns, AddressesThatHaveWorkShareEachRoundAndOneAloneMayUseAllOfIt) {
  Turns turns;
  const int64_t piece = 1 << 10;
  const int64_t third = (Turns::kRound / 3 + piece - 1) / piece * piece;
  Reader alone(turns, "127.0.0.2", piece);
  alone.TakeTurn();
  EXPECT_THAT(SpentInARound({&alone}), ElementsAre(Turns::kRound));

  // The two sockets of one address share its part, and a player from another address has as much as they have.
  Reader first(turns, "127.0.0.3", piece);
  Reader second(turns, "127.0.0.3", piece);
  Reader player(turns, "127.0.0.4", piece);
  for (Reader* reader : {&first, &second, &player}) reader->TakeTurn();
  SpentInARound({});
  const std::vector<int64_t> once = SpentInARound({&alone, &first, &second, &player});
  EXPECT_THAT(once, testing::AnyOf(ElementsAre(third, third, 0, third), ElementsAre(third, 0, third, third)));
  // The one that had no turn goes first in the next round.
  EXPECT_THAT(SpentInARound({&alone, &first, &second, &player}), ElementsAre(third, once[2], once[1], third));

  // Once the others have gone, the one left has the house to itself again.
  turns.Leave(first);
  turns.Leave(second);
  turns.Leave(player);
  SpentInARound({});
  EXPECT_THAT(SpentInARound({&alone}), ElementsAre(Turns::kRound));
}

TEST(Turns, AnAddressDoesAtLeastItsLeastShareInARoundHoweverManyHaveWork) {
  Turns turns;
  std::vector<std::unique_ptr<Reader>> crowd;
  std::vector<Reader*> readers;
  for (int address = 0; address < 1000; ++address) {
    crowd.push_back(std::make_unique<Reader>(turns, "10.0." + std::to_string(address), 1 << 10));
    readers.push_back(crowd.back().get());
    crowd.back()->TakeTurn();
  }
  SpentInARound({});
  for (const int64_t spent : SpentInARound(readers)) ASSERT_EQ(spent, Turns::kLeastShare);
}

}  // namespace
}  // namespace velmora::house
