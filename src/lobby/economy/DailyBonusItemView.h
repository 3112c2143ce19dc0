#pragma once

#include <QObject>

#include "common/lobby/DailyBonusData.h"
#include "platform/engine/View.h"
#include "platform/engine/widgets/Label.h"

namespace velmora {

/// One day's tile in the daily bonus panel.
class DailyBonusItemView : public View {
  Q_OBJECT

  WIDGET(Label, dayNumberText)
  WIDGET(Label, rewardAmountText)
  WIDGET(Widget, outlinePanel, kHidden)
  WIDGET(Widget, collectedPanel, kHidden)

 public:
  using View::View;

  void UpdateBonusModel(const DailyBonusItemModel& model);
  /// Outlines the tile, which then grows.
  void CollectedToday();
};

}  // namespace velmora
