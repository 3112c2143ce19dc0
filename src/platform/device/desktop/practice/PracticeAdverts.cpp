/*
 * Plays the part of an advert network: `Initialize`, then `Load`, then `Show`, with the dialog's
 * closing turned into reward and close events.
 */
#include "platform/device/desktop/practice/PracticeAdverts.h"

namespace velmora {

PracticeAdverts::PracticeAdverts(AdvertDialog& dialog, Clock& clock) : dialog_(dialog), clock_(clock) {
  closing_ = dialog.OnClosed.Subscribe([this](bool watched) {
    if (watched) OnRewarded.Raise({.type = "chips", .amount = 1});
    OnClosed.Raise();
  });
}

void PracticeAdverts::Load(const std::string& unitId) {
  const bool validUnit = !unitId.empty() && unitId.find(' ') == std::string::npos;
  // The outcome is raised from the clock, not inside `Load`. The unit is checked now, but
  // `initialized_` when the timer fires.
  loading_ = clock_.After(0s, [this, validUnit] {
    loaded_ = initialized_ && validUnit;
    if (loaded_) {
      OnLoaded.Raise();
    } else {
      OnFailedToLoad.Raise(initialized_ ? "Invalid ad unit id." : "Not initialised.");
    }
  });
}

void PracticeAdverts::Show() {
  // Each successful load pays for one showing.
  if (!std::exchange(loaded_, false)) return;
  dialog_.Play();
  OnOpened.Raise();
  OnStarted.Raise();
}

}  // namespace velmora
