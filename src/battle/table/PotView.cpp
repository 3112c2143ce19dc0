/*
 * Keeps a fixed row of buttons, one for each round, and fills it from a map keyed by round number.
 * The selected button marks the current pot and is read back later to tell where the chips start
 * from.
 */
#include "battle/table/PotView.h"

#include "common/NumberConvertor.h"
#include "common/battle/Stakes.h"
#include "platform/engine/Text.h"

namespace velmora::Battle {

PotView::PotView(Component& owner) : View(owner) {
  for (int round = 0; round < kRoundCount; ++round) pots.Add(kHidden);
}

void PotView::HideAllPots() {
  for (Button& pot : pots) {
    pot.Hide();
    pot.SetSelected(false);
  }
}

void PotView::SetupPots(const PotMap& potModels) {
  HideAllPots();
  for (const auto& [key, model] : potModels) {
    // Keys count from 1 and the row from 0, so key "2" fills index 1. A key that is no number
    // becomes 0 and is skipped.
    const int64_t number = ParseInteger(key).value_or(0);
    if (number < 1 || number > pots.Count() || model.state == PotState::INACTIVE) continue;
    Button& pot = pots[static_cast<int>(number) - 1];
    pot.SetText(NumberConvertor::NumberToCoinsFormat(model.amount));
    pot.SetSelected(model.state == PotState::Current);
    pot.Show();
  }
}

void PotView::PayFromCurrentPot() {
  for (int index = 0; index < pots.Count(); ++index) {
    if (pots[index].IsSelected()) payingPot.SetValue(index);
  }
}

}  // namespace velmora::Battle
