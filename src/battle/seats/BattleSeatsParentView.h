#pragma once

#include <QObject>
#include <QPointF>

#include <array>

#include "battle/seats/BattleSeatView.h"
#include "table/shared/SeatRing.h"
#include "ui/motion/Flights.h"

namespace velmora::Battle {

/// The four seats at their places round the table, and what flies between them, the dealer and the pots.
class BattleSeatsParentView : public View {
  Q_OBJECT
  WIDGET(Flights, flights)
  WIDGET(SeatRing<BattleSeatView>, seats)

 public:
  BattleSeatsParentView(Component& owner, const BattleScene& scene) : View(owner), scene_(scene) {}

  /// The first snapshot makes the seats; a later one finds them there.
  void SetSeats() {
    if (seats.IsEmpty()) seats.SetSeats(kPlaces, "---- teenpatti --------", *this, flights, scene_);
  }

 private:
  /// Fractions of the table area, from its lower left corner.
  static constexpr std::array<QPointF, kSeatCount> kPlaces{{{0.79, 0.75}, {0.8, 0.33}, {0.5, 0.1}, {0.2, 0.33}}};

  const BattleScene& scene_;
};

}  // namespace velmora::Battle
