/*
 * Fills one day's tile from its model and marks it as collected or as today's.
 */
#include "lobby/economy/DailyBonusItemView.h"

#include "common/NumberConvertor.h"
#include "platform/engine/Log.h"
#include "startup/localization/LocalizationManager.h"

namespace velmora {

void DailyBonusItemView::UpdateBonusModel(const DailyBonusItemModel& model) {
  dayNumberText.SetText(Localized("MENU", "BONUS.DAY", std::to_string(model.day_number)));
  rewardAmountText.SetText(NumberConvertor::NumberToCoinsFormat(model.reward));
  // The panel is shown but never hidden again, so a tile suits one model; `DailyBonusView` clears
  // its rows and adds tiles for each bonus.
  if (model.is_bonus_collected) collectedPanel.Show();
}

void DailyBonusItemView::CollectedToday() {
  Log("Calling collected today item");
  outlinePanel.Show();
}

}  // namespace velmora
