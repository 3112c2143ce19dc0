#pragma once

#include "core/session/RpcEventArgs.h"
#include "platform/engine/Component.h"

namespace velmora {

class VipView;

/// Buys VIP status with chips, and takes the server's answer over into the user model.
class VipController : public Component {
 public:
  explicit VipController(VipView& vipView);

  void ShowBecomeVipPopup();
  void BecomeVip();

  /// The user model has the new status and balance.
  Event<> OnPurchased;

 private:
  void OnEnable() override;
  void OnUpdateUserVipStatusSuccess(const UpdateVipStatusSuccessEventArgs& args);

  VipView& vipView_;
};

}  // namespace velmora
