/*
 * Runs two popups, the offer and the result of a purchase. Buying closes the offer at once, and
 * the result opens when the controller hands over the server's answer.
 */
#include "lobby/economy/VipView.h"

#include "common/NumberConvertor.h"
#include "core/config/RemoteConfig.h"
#include "core/state/CustomGameManager.h"
#include "startup/localization/LocalizationManager.h"

namespace velmora {

void VipView::OpenBecomeVipPopup() {
  LogWarning("open become vip");
  // Read at each opening, so the button shows the price configured at that moment.
  buyVipBtn.SetText(NumberConvertor::NumberToCoinsFormat(RemoteConfig::Game().VipCost));
  becomeVipPanel.Show();
}

void VipView::CloseBecomeVipPopup() {
  LogWarning("Close become vip");
  if (becomeVipPanel.IsVisible()) becomeVipPanel.Close();
}

void VipView::OnBuyVipClick() {
  vipController.BecomeVip();
  CloseBecomeVipPopup();
}

void VipView::SetPurchasedVipPopup(const VipResponseModel& vipResponse) {
  const bool bought = vipResponse.error_code == MatchErrorCodes::SUCCESS;
  const bool tooDear = vipResponse.error_code == MatchErrorCodes::INSUFFICIENT_COINS;
  // The title tells three cases apart, with "VIP.ERROR" for any other code, while the picture
  // below knows only bought or not.
  vipPurchasedTitle.SetText(Localized("MENU", bought ? "CONGRATULATIONS" : tooDear ? "VIP.NOT_ENOUGH" : "VIP.ERROR"));
  vipPurchasedDescription.SetText(vipResponse.message);
  vipPurchasedPicture.SetSource(bought ? "qrc:/assets/art/vip.svg" : "qrc:/assets/art/empty_pouch.svg");
  OpenPurchasedVipPopup();
}

void VipView::ClosePurchasedVipPanel() {
  vipPurchasedResponsePanel.Close();
  // After a refusal the metadata still says no VIP and the offer returns; after a purchase the
  // controller has set the flag.
  if (!CustomGameManager::Instance().Metadata().is_vip) OpenBecomeVipPopup();
}

}  // namespace velmora
