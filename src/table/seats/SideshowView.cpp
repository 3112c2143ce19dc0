#include "table/seats/SideshowView.h"

#include "startup/audio/AudioManager.h"
#include "startup/localization/LocalizationManager.h"
#include "table/seats/SeatController.h"
#include "table/shared/Deadline.h"

namespace velmora {

SideshowView::SideshowView(Component& owner, SeatController& seatController)
    : View(owner), seatController_(seatController) {
  // The question comes over whatever lies on the felt, the open gift shop too, and wants an answer within seconds: on
  // the way in it only grows, so that nothing under it shows through.
  sideshowParent.settings.startColor = sideshowParent.settings.normalColor;
}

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
