#pragma once

#include <cstdint>

#include "common/table/SideShowData.h"
#include "platform/engine/View.h"
#include "ui/motion/Panels.h"

namespace velmora {

class SeatController;

/// Asks the local player to accept or reject a side show. Left unanswered it just goes away: the server settles it.
class SideshowView : public View {
  Q_OBJECT
  WIDGET(PopupPanel, sideshowParent)
  WIDGET(Label, sideShowInfoText)
  WIDGET(Number, sideShowSlider)

 public:
  SideshowView(Component& owner, SeatController& seatController);

  void ShowSideShowRequested(const SideShowRequestedData& request);
  void HideSideShowRequestPanel();

  Q_INVOKABLE void OnSideShowAcceptClick() { Answer(true); }
  Q_INVOKABLE void OnSideShowRejectClick() { Answer(false); }

 private:
  void Answer(bool hasAccepted);
  Task<> UpdateTimer(int64_t timeOut);

  SeatController& seatController_;
  Routine timer_;
};

}  // namespace velmora
