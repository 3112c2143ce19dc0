#include <QJSValue>

#include "ScriptedBattle.h"
#include "support/Drawn.h"

namespace velmora {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class BattleHint : public ScriptedBattle, public testing::WithParamInterface<QSize> {};

// My turn in a later round with the slots empty, so that Go stands greyed; every other seat shows its cards with the
// name of their hand, and every seat wears the dealer's mark.
TEST_P(BattleHint, LiesOnTheFeltClearOfGoTheSlotsAndEverySeatAndReads) {
  options.windowSize = GetParam();
  Enter(R"("my_cards_data":{"cards":[4,5,6,30,31,32,33,34,35]},"cards_data":{)"
        R"("1":{"played_cards":[7,8,9]},"2":{"played_cards":[10,11,12]},"3":{"played_cards":[20,21,22]}})");
  for (int seatNo = 0; seatNo < 4; ++seatNo) {
    Seat(seatNo).SetDealerSeat(true);
    if (seatNo > 0) Seat(seatNo).ShowHandInfo("Pure Sequence");
  }
  MyTurn(1);
  const QQuickWindow& window = player.Window();
  QQuickItem* hint = drawn::Named(window, "hint");
  ASSERT_TRUE(hint);
  const QRectF place = drawn::Footprint(*hint);
  EXPECT_TRUE(drawn::OnFelt(window, place));
  EXPECT_THAT(drawn::SeatPartsUnder(window, {place}), IsEmpty());
  std::vector<QQuickItem*> controls = drawn::OfType(window, "GiftAnchor");
  controls.push_back(drawn::Named(window, "goBtn"));
  for (const QQuickItem* control : controls) {
    EXPECT_FALSE(place.intersects(drawn::Footprint(*control))) << control->metaObject()->className();
  }
  const std::vector<QQuickItem*> labels = drawn::OfType(*hint, "GameLabel");
  ASSERT_THAT(labels, SizeIs(1));
  EXPECT_GE(labels.front()->property("fontInfo").value<QJSValue>().property("pixelSize").toInt(), 20);
}

INSTANTIATE_TEST_SUITE_P(AtBothSizes, BattleHint, testing::Values(QSize(1280, 720), QSize(800, 360)),
                         [](const auto& size) {
                           return fmt::format("{}x{}", size.param.width(), size.param.height());
                         });

}  // namespace
}  // namespace velmora
