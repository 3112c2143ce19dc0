#pragma once

#include <QObject>

#include "lobby/economy/DailyBonusItemView.h"
#include "platform/engine/widgets/Number.h"
#include "platform/engine/widgets/Rows.h"
#include "platform/engine/widgets/Toggle.h"
#include "ui/motion/Panels.h"

namespace velmora {

/// Shows a bonus that the server has granted: the days of the run, scrolled to today's.
class DailyBonusView : public View {
  Q_OBJECT

  WIDGET(PopupPanel, dailyBonusPanel)
  WIDGET(Rows<DailyBonusItemView>, bonusItemViewList)
  /// On once the player may scroll.
  WIDGET(Toggle, scrollView)
  WIDGET(Number, scrollbar)

 public:
  using View::View;

  void HandleDailyBonus(const DailyBonusData& dailyBonusData);

  Q_INVOKABLE void OnCloseClick();

  Event<> OnClosed;

 private:
  Task<> ScrollToDay(int day);
};

}  // namespace velmora
