#pragma once

#include <string>

#include "common/Notifications.h"
#include "platform/engine/View.h"
#include "ui/motion/Panels.h"

namespace velmora {

/// A friend's invitation to a table. It stays until it is answered or a newer one replaces it.
class FriendsNotificationView : public View {
  Q_OBJECT
  WIDGET(TopSlidePanel, notificationPanel)
  WIDGET(Image, profileImage)
  WIDGET(Label, friendNameText)
  WIDGET(Label, chipsText)
  WIDGET(Label, modeType)
  WIDGET(Label, bootAmount)

 public:
  explicit FriendsNotificationView(Component& owner) : View(owner) {}

  void DisplayNotificationPanel(const InviteFriendToGameNotification& notif);
  /// Forgets the invitation and takes it off the screen.
  void Dismiss();

  Q_INVOKABLE void AcceptInvitation();
  /// Nobody is told.
  Q_INVOKABLE void RejectInvitation();

  /// With the id of a table that the player has not joined yet. The listener decides when to `Dismiss`.
  Event<std::string> OnAccepted;

 private:
  Task<> ShowNotification(InviteFriendToGameNotification notif);

  std::string matchId_;
};

}  // namespace velmora
