/*
 * Rebuilds the table for a given type: LayoutOf picks the seat positions and SetSeats hands them
 * to the ring. The type is stored first, because the hand size for the local hand and the new
 * seats is derived from it.
 */
#include "table/seats/SeatsParentView.h"

namespace velmora {
namespace {

// Clockwise from the dealer. The middle one of each is the local player's.
constexpr QPointF kThreeCardPlaces[] = {{0.79, 0.75}, {0.8, 0.33}, {0.5, 0.1}, {0.2, 0.33}, {0.2, 0.75}};
constexpr QPointF kPokerPlaces[] = {{0.7, 0.88},  {0.82, 0.65}, {0.82, 0.32}, {0.71, 0.11}, {0.51, 0.11},
                                    {0.31, 0.11}, {0.18, 0.32}, {0.18, 0.65}, {0.31, 0.88}};

struct Layout {
  // Only a view, which stays valid because the position arrays above last as long as the program.
  std::span<const QPointF> places;
  std::string_view logName;
};

Layout LayoutOf(TableType tableType) {
  switch (tableType) {
    case TableType::NORMAL:
    case TableType::VARIATION: return {kThreeCardPlaces, "---- teenpatti --------"};
    case TableType::POKER_PATTI: return {kThreeCardPlaces, "---- Pokerpatti --------"};
    case TableType::POKER: return {kPokerPlaces, "------ poker ------"};
  }
  return {};
}

}  // namespace

void SeatsParentView::SetSeats(TableType tableType) {
  tableType_ = tableType;
  emit tableTypeChanged();
  flights.Clear();
  myPlayerSeatView.Reset(GetHandSize());
  const Layout layout = LayoutOf(tableType);
  seatViewsList.SetSeats(layout.places, layout.logName, *this, flights, seatController_);
}

}  // namespace velmora
