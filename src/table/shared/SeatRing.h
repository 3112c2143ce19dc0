#pragma once

#include <QPointF>

#include <span>

#include "common/NumberConvertor.h"
#include "platform/engine/Log.h"
#include "platform/engine/widgets/Rows.h"

namespace velmora {

/// The seats round a table, by the server's seat number. Turning the ring moves them from place to place, so that
/// everybody sees the table from their own chair.
template <class Seat>
class SeatRing : public Rows<Seat> {
 public:
  /// Replaces the seats with one `Seat(owner, seatNo, args...)` for each of `places`, which must outlive the ring.
  template <class... Args>
  void SetSeats(std::span<const QPointF> places, std::string_view logName, Component& owner, Args&... args) {
    Log("[{0}] : Called last , totalSeat = {1}", "SeatsParentView/SetSeats", this->Count());
    this->Clear();
    places_ = places;
    seatViewOffset_ = 0;
    for (const QPointF& place : places) {
      const int seatNo = this->Count();
      Log("{0}   in loop i= {1}", logName, seatNo);
      this->Add(owner, seatNo, args...).SetPlace(place);
    }
    Log("[{0}] : Called, totalSeat = {1}", "SeatsParentView/SetSeats", this->Count());
  }

  void RotateSeats(int seatOffsetNew) {
    Log("[{0}] : Called Offset = {1}", "SeatsParentView/RotateSeats", seatOffsetNew);
    if (this->IsEmpty()) return;
    seatViewOffset_ = seatOffsetNew % this->Count();
    for (Seat& seat : *this) seat.SetPlace(places_[GetSeatIndex(seat.GetSeatNo())]);
  }

  /// Null for a number that is no seat's.
  Seat* At(int seatNo) const { return seatNo >= 0 && seatNo < this->Count() ? &(*this)[seatNo] : nullptr; }

 private:
  int GetSeatIndex(int seatNo) const {
    const int seatIndex = NumberConvertor::Mod(seatNo + seatViewOffset_, this->Count());
    Log("[{0}] : Called, seatIndex = {1}", "SeatsParentView/GetSeatIndex", seatIndex);
    return seatIndex;
  }

  std::span<const QPointF> places_;
  int seatViewOffset_ = 0;
};

}  // namespace velmora
