#pragma once

#include <QObject>

#include <string>

#include "clubs/donations/DonationItemView.h"
#include "ui/motion/Panels.h"

namespace velmora {

class DonationController;

/// The club's requests for chips, the button that adds one, and the popup that tells how a donation went.
class ClubDonationView : public View {
  Q_OBJECT
  WIDGET(Rows<DonationItemView>, donationItemsObjectList)
  WIDGET(Button, requestBtn)
  WIDGET(PopupPanel, errorPopup)
  WIDGET(Label, popupTitle)
  WIDGET(Label, popupDesc)

 public:
  ClubDonationView(Component& owner, DonationController& donationController)
      : View(owner), donationController_(donationController) {}

  /// A request for no positive amount is not listed.
  void PopulateDonationList(const ClubChatMessageData& chatMessage);
  void ClearDonationItemsList() { donationItemsObjectList.Clear(); }
  /// No other donation can be started while one is under way, even if the list is rebuilt meanwhile.
  void SetDonating(bool donating);
  void ShowErrorPopup(const std::string& titleMessage, const std::string& message);

  Q_INVOKABLE void RequestDonationClick();
  void ProcessDonationRequest(const std::string& messageId, DonationItemView& donateObject);

 private:
  void Start() override;

  DonationController& donationController_;
  bool donating_ = false;
};

}  // namespace velmora
