#pragma once

#include "common/table/GiftData.h"
#include "platform/engine/View.h"
#include "table/gifts/GiftButton.h"
#include "ui/motion/Panels.h"

namespace velmora {

class GiftController;

/// The gift shop: the catalogue in pages of five, a send-to-all box and the send button.
class GiftsParentView : public View {
  Q_OBJECT
  WIDGET(PopupPanel, giftPanel)
  WIDGET(Rows<GiftButton>, itemButtons)
  WIDGET(Toggle, toggleButton)
  WIDGET(Button, sendGiftButton)

 public:
  GiftsParentView(Component& owner, GiftController& giftController) : View(owner), giftController_(giftController) {}

  void ActivateGiftPanel(const Gift& catalogue);

  Q_INVOKABLE void SetItemButton(int index);
  Q_INVOKABLE void SendToAll();
  Q_INVOKABLE void SendGift();
  Q_INVOKABLE void OnCloseClick() { giftPanel.Close(); }

 private:
  void OpenGiftPanel(const Gift& catalogue);
  void SetupGifts(const Gift& catalogue);

  GiftController& giftController_;
  std::optional<int> selectedGiftIndex_;
};

}  // namespace velmora
