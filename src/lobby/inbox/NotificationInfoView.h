#pragma once

#include <string>

#include "lobby/inbox/NotificationModel.h"
#include "platform/engine/View.h"
#include "ui/motion/Panels.h"

namespace velmora {

/// One notification in full. A club invitation can be accepted or declined here.
class NotificationInfoView : public View {
  Q_OBJECT
  WIDGET(PopupPanel, panel)
  WIDGET(Label, infoTitle)
  WIDGET(Label, senderName)
  WIDGET(Label, infoMessage)
  /// Accept and Decline.
  WIDGET(Button, infoActionButton1)
  WIDGET(Button, infoActionButton2)

 public:
  explicit NotificationInfoView(Component& owner) : View(owner) {}

  void SetupInfoPopup(const NotificationModel& notification);

  /// Either answer uses up the invitation.
  Q_INVOKABLE void AcceptClubInvite(bool isAccepted);
  Q_INVOKABLE void OnCloseClick() { panel.Close(); }

  /// With the club's id.
  Event<std::string> OnClubInviteAccepted;

 private:
  void DeleteNotification() const;

  std::string notificationId_;
  std::string clubId_;
};

}  // namespace velmora
