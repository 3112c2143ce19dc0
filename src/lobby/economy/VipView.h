#pragma once

#include <QObject>

#include "common/lobby/VipResponseModel.h"
#include "lobby/economy/VipController.h"
#include "platform/engine/View.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "ui/motion/Panels.h"

namespace velmora {

/// The offer of VIP status and the result of buying it. It needs nothing of its scene.
class VipView : public View {
  Q_OBJECT

  WIDGET(PopupPanel, becomeVipPanel)
  /// Its text is the price.
  WIDGET(Button, buyVipBtn)
  WIDGET(PopupPanel, vipPurchasedResponsePanel)
  WIDGET(Label, vipPurchasedTitle)
  WIDGET(Label, vipPurchasedDescription)
  WIDGET(Image, vipPurchasedPicture)

 public:
  using View::View;

  void OpenBecomeVipPopup();
  Q_INVOKABLE void CloseBecomeVipPopup();
  Q_INVOKABLE void OnBuyVipClick();

  void SetPurchasedVipPopup(const VipResponseModel& vipResponse);
  void OpenPurchasedVipPopup() { vipPurchasedResponsePanel.Show(); }
  /// Goes back to the offer unless the player is a VIP now.
  Q_INVOKABLE void ClosePurchasedVipPanel();

  VipController vipController{*this};
};

}  // namespace velmora
