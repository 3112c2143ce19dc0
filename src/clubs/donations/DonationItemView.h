#pragma once

#include <QObject>

#include <cstdint>
#include <string>

#include "common/ClubChatMessage.h"
#include "platform/engine/View.h"

namespace velmora {

class ClubDonationView;

/// One request for chips.
class DonationItemView : public View {
  Q_OBJECT
  WIDGET(Label, donationInfo)
  WIDGET(Label, donationAmount)
  WIDGET(Button, donateBtn)

 public:
  DonationItemView(ClubDonationView& clubDonationView, const ClubChatMessageData& chatMessage);

  /// 0 for a text that is no number.
  static int64_t ExtractDonationAmountFromRequest(const ClubChatMessage& request);
  Q_INVOKABLE void OnDonateClick();

 private:
  ClubDonationView& clubDonationView_;
  const std::string messageId_;
};

}  // namespace velmora
