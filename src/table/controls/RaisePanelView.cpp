/*
 * Lets the player pick a raise by slider or checkpoint. UpdateRaiseCheckpoints sets the range, and
 * each slider change rewrites the amount and marks the matching checkpoint.
 */
#include "table/controls/RaisePanelView.h"

#include <utility>

#include "common/ChipArithmetic.h"
#include "common/NumberConvertor.h"
#include "startup/localization/LocalizationManager.h"

namespace velmora {

using NumberConvertor::NumberToCoinsFormat;

void RaisePanelView::OnEnable() {
  Listen(raiseSlider.OnValueChanged, [this](int64_t) { OnRaiseSliderValueChange(); });
}

void RaisePanelView::UpdateRaiseCheckpoints(int64_t minBet, int64_t maxBet, bool canAllIn) {
  raiseSlider.SetRange(minBet, maxBet);
  raiseSlider.SetValue(minBet);
  // Four intervals need five buttons, the first at the minimum. Existing buttons are reused.
  for (int i = 0; i <= kNoOfCheckpoints; ++i) {
    Button& checkpoint = i < amountCheckPoints.Count() ? amountCheckPoints[i] : amountCheckPoints.Add();
    const bool allIn = canAllIn && i == kNoOfCheckpoints;
    checkpoint.SetText(allIn ? Localized("GAME", "BAR.ALL_IN") : NumberToCoinsFormat(CheckpointValue(i)));
  }
  OnRaiseSliderValueChange();
}

int64_t RaisePanelView::CheckpointValue(int checkpointId) const {
  // The top is returned directly because the division rounds down: from 100 to 1002 the step is
  // 225, so checkpoint 3 is 775, but a computed checkpoint 4 would stop at 1000.
  if (checkpointId >= kNoOfCheckpoints) return raiseSlider.Max();
  return raiseSlider.Min() + SubtractChips(raiseSlider.Max(), raiseSlider.Min()) / kNoOfCheckpoints * checkpointId;
}

void RaisePanelView::OnRaiseSliderValueChange() {
  raisedAmount.SetText(NumberToCoinsFormat(raiseSlider.Value()));
  for (int i = 0; i < amountCheckPoints.Count(); ++i) {
    amountCheckPoints[i].SetSelected(CheckpointValue(i) == raiseSlider.Value());
  }
}

void RaisePanelView::OnRaiseClick() {
  // The first press only opens the panel and raises no event.
  if (!std::exchange(isOpen_, true)) return panel.Show();

  CloseRaisePanel();
  OnRaise.Raise(raiseSlider.Value());
}

void RaisePanelView::CloseRaisePanel() {
  if (std::exchange(isOpen_, false)) panel.Close();
}

}  // namespace velmora
