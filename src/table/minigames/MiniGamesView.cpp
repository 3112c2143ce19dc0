/*
 * Opens and closes the two side games, disabling both launch buttons while one is open so that the
 * other cannot be started beside it.
 */
#include "table/minigames/MiniGamesView.h"

namespace velmora {

void MiniGamesView::OnHighLowClick() {
  EnableButtons(false);
  highLowController.Open();
}

void MiniGamesView::OnHighLowCloseClick() {
  EnableButtons(true);
  highLowController.Close();
}

void MiniGamesView::OnSlotClick() {
  EnableButtons(false);
  slotController.slotView.OnSlotGameBtnClick();
}

void MiniGamesView::OnSlotCloseClick() {
  EnableButtons(true);
  slotController.slotView.Close();
}

void MiniGamesView::EnableButtons(bool enable) {
  highLowBtn.SetInteractable(enable);
  slotGameBtn.SetInteractable(enable);
}

}  // namespace velmora
