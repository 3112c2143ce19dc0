/*
 * Runs the advert's countdown and reports, on closing, whether it reached zero.
 */
#include "platform/device/desktop/practice/AdvertDialog.h"

namespace velmora {

void AdvertDialog::Play() {
  countdown_.Stop();
  countdown_ = Run(CountDown());
  panel.Show();
}

void AdvertDialog::OnCloseClick() {
  // A second click on a closed dialog raises nothing.
  if (!panel.IsVisible()) return;
  countdown_.Stop();
  panel.Hide();
  // Stopping leaves the number as it was: closed at 2, it reports false.
  Guarded("AdvertDialog/OnCloseClick", [this] { OnClosed.Raise(secondsLeft.Value() == 0); });
}

Task<> AdvertDialog::CountDown() {
  for (int left = kSeconds; left > 0; --left) {
    secondsLeft.SetValue(left);
    co_await Delay(Engine::Instance().RealClock(), 1s);
  }
  secondsLeft.SetValue(0);
}

}  // namespace velmora
