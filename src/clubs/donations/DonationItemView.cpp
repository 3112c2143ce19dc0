/*
 * Builds one row of the donation list from a chat message, and keeps the message id so that a
 * click can name the request it answers.
 */
#include "clubs/donations/DonationItemView.h"

#include "clubs/donations/ClubDonationView.h"
#include "common/NumberConvertor.h"
#include "core/state/CustomGameManager.h"
#include "startup/localization/LocalizationManager.h"
#include "table/chat/ChatHistory.h"

namespace velmora {

DonationItemView::DonationItemView(ClubDonationView& clubDonationView, const ClubChatMessageData& chatMessage)
    : View(clubDonationView), clubDonationView_(clubDonationView), messageId_(chatMessage.messageId) {
  const ClubChatMessage& request = chatMessage.message;
  donationInfo.SetText(ShortSenderName(request.sName) + Localized("CHAT", "CLUB.DONATION.HAS_REQUESTED"));
  donationAmount.SetText(NumberConvertor::NumberToCoinsFormat(ExtractDonationAmountFromRequest(request)));
  // Players see their own request without a donate button, so they cannot answer it themselves.
  donateBtn.SetVisible(request.sId != CustomGameManager::Instance().UserId());
}

int64_t DonationItemView::ExtractDonationAmountFromRequest(const ClubChatMessage& request) {
  // A text of "500" gives 500 and "abc" gives 0, which the list treats as no request.
  return ParseInteger(request.msg).value_or(0);
}

void DonationItemView::OnDonateClick() {
  LogWarning("OnDonateCLick : chat message id = {0}", messageId_);
  // Passes itself along with the id, so that the reply can find this row and remove it.
  clubDonationView_.ProcessDonationRequest(messageId_, *this);
}

}  // namespace velmora
