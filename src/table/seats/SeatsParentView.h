#pragma once

#include "table/seats/PlayerSeatView.h"
#include "table/shared/SeatRing.h"

namespace velmora {

/// The seats of a card table, five or nine, with the local player's hand and whatever is flying between them.
class SeatsParentView : public View {
  Q_OBJECT
  Q_PROPERTY(bool poker READ IsPoker NOTIFY tableTypeChanged)
  WIDGET(Flights, flights)
  WIDGET(SeatRing<SeatView>, seatViewsList)
  EXPOSE(myPlayerSeatView)

 public:
  SeatsParentView(Component& owner, SeatController& seatController)
      : View(owner), myPlayerSeatView(*this, seatController), seatController_(seatController) {}

  /// Replaces the seats with empty ones. A type that we don't know gets none.
  void SetSeats(TableType tableType);
  void RotateSeats(int seatOffsetNew) { seatViewsList.RotateSeats(seatOffsetNew); }

  TableType GetTableType() const { return tableType_; }
  bool IsPoker() const { return tableType_ == TableType::POKER; }
  int GetHandSize() const { return IsPoker() ? 2 : 3; }

  PlayerSeatView myPlayerSeatView;

 signals:
  void tableTypeChanged();

 private:
  SeatController& seatController_;
  TableType tableType_ = TableType::NORMAL;
};

}  // namespace velmora
