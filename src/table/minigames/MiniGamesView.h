#pragma once

#include "platform/engine/View.h"
#include "table/minigames/HighLowController.h"
#include "table/minigames/SlotController.h"

namespace velmora {

/// The two side games and their buttons. One game is open at a time, beside the table, while the hand goes on.
class MiniGamesView : public View {
  Q_OBJECT
  WIDGET(Button, highLowBtn)
  WIDGET(Button, slotGameBtn)
  EXPOSE(highLowController)
  EXPOSE(slotController)

 public:
  MiniGamesView(Component& owner, const TableScene& scene)
      : View(owner), highLowController(*this, scene), slotController(*this, scene) {}

  Q_INVOKABLE void OnHighLowClick();
  Q_INVOKABLE void OnHighLowCloseClick();
  Q_INVOKABLE void OnSlotClick();
  Q_INVOKABLE void OnSlotCloseClick();

  HighLowController highLowController;
  SlotController slotController;

 private:
  void EnableButtons(bool enable);
};

}  // namespace velmora
