/*
 * Carries a VIP purchase from the view to the server and the answer back. `BecomeVip` only sends
 * the request; nothing changes locally until the success event arrives. That answer goes to the
 * view first and then, if it reports a purchase, into the shared user model.
 */
#include "lobby/economy/VipController.h"

#include "core/session/ClientErrors.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "lobby/economy/VipView.h"

namespace velmora {

// The view is both the owner of this component and the place where its results are shown.
VipController::VipController(VipView& vipView) : Component(static_cast<Component&>(vipView)), vipView_(vipView) {}

void VipController::OnEnable() {
  RPCHandler& rpc = HalvexSessionManager::Instance().rpcHandler;
  Listen(rpc.OnUpdateUserVipStatusSuccess, &VipController::OnUpdateUserVipStatusSuccess);
  Listen(rpc.OnUpdateUserVipStatusFailure, [](const ClientErrorEventArgs& args) {
    LogClientException(args.inError, "VipController/OnUpdateUserVipStatusFailure");
  });
}

void VipController::ShowBecomeVipPopup() { vipView_.OpenBecomeVipPopup(); }

void VipController::BecomeVip() {
  HalvexSessionManager::Instance().rpcHandler.UpdateUserVipStatus({.become_vip = true});
}

void VipController::OnUpdateUserVipStatusSuccess(const UpdateVipStatusSuccessEventArgs& args) {
  Log("[{0}] : VipResponse = {1}", "VipController/OnUpdateUserVipStatusSuccess", args.rpc.payload);
  const auto response = FromJson<VipResponseModel>(args.rpc.payload);
  // Comes before the check below, because a refused purchase also needs its popup.
  vipView_.SetPurchasedVipPopup(response);
  // A reference, so that the updates reach the shared model and not a copy.
  auto& userModel = CustomGameManager::Instance().userModel;
  if (response.error_code != MatchErrorCodes::SUCCESS || !userModel) return;
  userModel->UpdateUserCurrentChips(response.c_chips);
  userModel->UpdateVIPStatus(response.is_vip);
  // Raised after both updates, so that listeners read the new balance and status.
  OnPurchased.Raise();
}

}  // namespace velmora
