/*
 * Shows the list of donation requests and the button that makes a new one, and hands clicks to the
 * donation controller. The controller calls back to lock or unlock the donate buttons and to show
 * the outcome in a popup.
 */
#include "clubs/donations/ClubDonationView.h"

#include "clubs/donations/DonationController.h"
#include "common/NumberConvertor.h"
#include "startup/localization/LocalizationManager.h"
#include "startup/localization/Translated.h"

namespace velmora {

void ClubDonationView::Start() {
  const int64_t amount = DonationController::RequestAmount();
  // With no amount configured the value is 0, and the button stays hidden.
  requestBtn.SetVisible(amount > 0);
  requestBtn.SetText(Localized("CHAT", "CLUB.DONATION.REQUEST.REQUEST_BUTTON") +
                     NumberConvertor::NumberToCoinsFormat(amount));
}

void ClubDonationView::PopulateDonationList(const ClubChatMessageData& chatMessage) {
  LogWarning("chat message id = {0}", chatMessage.messageId);
  if (DonationItemView::ExtractDonationAmountFromRequest(chatMessage.message) <= 0) return;
  // A new row takes on the current lock, since SetDonating reaches only the rows that exist when
  // it is called.
  donationItemsObjectList.Add(*this, chatMessage).donateBtn.SetInteractable(!donating_);
}

void ClubDonationView::SetDonating(bool donating) {
  // Remembered for rows added later, and then applied to those already listed.
  donating_ = donating;
  for (DonationItemView& row : donationItemsObjectList) row.donateBtn.SetInteractable(!donating);
}

void ClubDonationView::ShowErrorPopup(const std::string& titleMessage, const std::string& message) {
  popupTitle.SetText(Translated(titleMessage));
  popupDesc.SetText(Translated(message));
  errorPopup.Show();
}

void ClubDonationView::RequestDonationClick() { donationController_.RequestDonation(); }

void ClubDonationView::ProcessDonationRequest(const std::string& messageId, DonationItemView& donateObject) {
  donationController_.ProcessDonation(messageId, donateObject);
}

}  // namespace velmora
