#include "table/seats/SideshowView.h"

#include "startup/audio/AudioManager.h"
#include "startup/localization/LocalizationManager.h"
#include "table/seats/SeatController.h"
#include "table/shared/Deadline.h"

namespace velmora {

void SideshowView::ShowSideShowRequested(const SideShowRequestedData& request) {
  sideshowParent.Show();
  sideShowInfoText.SetText(Localized("GAME", "sideShowQuestion", seatController_.GetDisplayName(request.player_id)));
  timer_.Stop();
  timer_ = Run(UpdateTimer(request.sideshow_timeout));
}

void SideshowView::HideSideShowRequestPanel() {
  timer_.Stop();
  if (sideshowParent.IsVisible()) sideshowParent.Close();
}

void SideshowView::Answer(bool hasAccepted) {
  AudioManager::Instance().OnButtonClick();
  seatController_.SendSideShowResponse(hasAccepted);
}

Task<> SideshowView::UpdateTimer(int64_t timeOut) {
  for (const Deadline deadline(timeOut); deadline.Passed() < 1; co_await NextFrame()) {
    sideShowSlider.SetValue(deadline.Passed());
  }
  Log("[SeatView/UpdateTurnTimeOut] : Turn stopped now");
  HideSideShowRequestPanel();
}

}  // namespace velmora
