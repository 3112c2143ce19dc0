/*
 * Advances one flight on each engine frame until its time is up, then reports its arrival.
 */
#include "ui/motion/MoveItem.h"

#include "platform/engine/Engine.h"

namespace velmora {

constexpr double kSpinDegreesPerFrame = 10;

void MoveItem::Animate(double durationToMove) {
  frames_ = Engine::Instance().OnUpdate.Subscribe([this, durationToMove] { Update(durationToMove); });
}

void MoveItem::Update(double durationToMove) {
  if (durationToMove > 0) time_ += Engine::Instance().DeltaTime() / durationToMove;
  // The spin gathers speed: at a progress of 0.5 a frame adds 5 degrees, near the end almost 10.
  if (flight_.rotateAnim) rotation_ += kSpinDegreesPerFrame * Progress();
  emit moved();
  if (time_ > 1 || durationToMove <= 0) {
    frames_.Reset();
    // Stays last, because `Flights` removes the item in this callback.
    onArrival_(*this);
  }
}

}  // namespace velmora
