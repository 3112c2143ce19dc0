#pragma once

#include "platform/engine/widgets/Rows.h"
#include "ui/motion/MoveItem.h"

namespace velmora {

/// The chips and cards that are in the air. A `FlightLayer` draws them.
class Flights : public Rows<MoveItem> {
 public:
  /// Nothing is reported on arrival: a caller that must act then waits for the same time itself.
  void Fly(Flight flight, double durationToMove) {
    Add(std::move(flight), [this](MoveItem& item) { Remove(item); }).Animate(durationToMove);
  }
};

}  // namespace velmora
