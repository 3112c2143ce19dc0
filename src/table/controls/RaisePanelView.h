#pragma once

#include <cstdint>

#include "platform/engine/View.h"
#include "ui/motion/Panels.h"

namespace velmora {

/// The raise slider with its checkpoints. The bar's raise button opens it, and a second press confirms.
class RaisePanelView : public View {
  Q_OBJECT
  WIDGET(FadePanel, panel)
  WIDGET(Slider, raiseSlider)
  WIDGET(Label, raisedAmount)
  /// The last one is the top end.
  WIDGET(Rows<Button>, amountCheckPoints)

 public:
  /// Intervals between the checkpoints.
  static constexpr int kNoOfCheckpoints = 4;

  explicit RaisePanelView(Component& owner) : View(owner) {}

  void UpdateRaiseCheckpoints(int64_t minBet, int64_t maxBet, bool canAllIn);
  bool IsAtMaximum() const { return raiseSlider.Value() == raiseSlider.Max(); }

  Q_INVOKABLE void OnRaiseClick();
  Q_INVOKABLE void OnRaiseCheckpointsClick(int checkpointId) { raiseSlider.SetValue(CheckpointValue(checkpointId)); }
  Q_INVOKABLE void OnHighStakeClick() { raiseSlider.SetValue(raiseSlider.Max()); }
  Q_INVOKABLE void CloseRaisePanel();

  /// The player has confirmed this amount.
  Event<int64_t> OnRaise;

 private:
  void OnEnable() override;
  void OnRaiseSliderValueChange();
  int64_t CheckpointValue(int checkpointId) const;

  bool isOpen_ = false;
};

}  // namespace velmora
