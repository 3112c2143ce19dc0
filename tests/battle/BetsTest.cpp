#include "ScriptedBattle.h"
#include "support/Drawn.h"

namespace velmora {
namespace {

using testing::IsEmpty;

class BattleBets : public ScriptedBattle, public testing::WithParamInterface<QSize> {};

// Every seat with its three cards and the name of their hand, each marked as the dealer, and a win flying from the
// pot to every seat.
TEST_P(BattleBets, LieClearOfEverySeatsFaceCardsHandAndMarks) {
  options.windowSize = GetParam();
  Enter(fmt::format(R"("my_cards_data":{{"cards":[4,5,6],"played_cards":[1,14,27]}},"cards_data":{{)"
                    R"("1":{{"played_cards":[7,8,9]}},"2":{{"played_cards":[10,11,12]}},)"
                    R"("3":{{"played_cards":[20,21,22]}}}},{})",
                    kPots));
  for (int seatNo = 0; seatNo < 4; ++seatNo) {
    Battle::BattleSeatView& seat = Seat(seatNo);
    seat.ShowHandInfo("Pure Sequence");
    seat.SetDealerSeat(true);
    seat.MoveChipsFromPotToSeat(999'900'000'000'000);
  }
  for (Duration flown = 0ms; flown < 1500ms; flown += 100ms, Pass(100ms)) {
    EXPECT_THAT(drawn::UnderChips(player.Window()), IsEmpty()) << flown / 1ms << " ms into the flights";
  }
}

INSTANTIATE_TEST_SUITE_P(AtBothSizes, BattleBets, testing::Values(QSize(1280, 720), QSize(800, 360)),
                         [](const auto& size) {
                           return fmt::format("{}x{}", size.param.width(), size.param.height());
                         });

}  // namespace
}  // namespace velmora
