/*
 * Fills the popup for one notification and carries out the player's answer. SetupInfoPopup must
 * run first, because the answer and the delete request use the ids that it stores.
 */
#include "lobby/inbox/NotificationInfoView.h"

#include "core/session/HalvexSessionManager.h"
#include "startup/localization/LocalizationManager.h"

namespace velmora {

void NotificationInfoView::SetupInfoPopup(const NotificationModel& notification) {
  notificationId_ = notification.id;
  clubId_ = notification.clubId.value_or("");
  infoTitle.SetText(notification.subject);
  senderName.SetText(Localized("MENU", "INBOX.FROM") + notification.playerName);
  infoMessage.SetText(notification.message);
  // Only a notification with a club id gets the answer buttons, so the empty clubId_ of a general
  // message is not offered for joining.
  infoActionButton1.SetVisible(notification.clubId.has_value());
  infoActionButton2.SetVisible(notification.clubId.has_value());
  panel.Show();
}

void NotificationInfoView::AcceptClubInvite(bool isAccepted) {
  if (isAccepted) OnClubInviteAccepted.Raise(clubId_);
  DeleteNotification();
  OnCloseClick();
}

void NotificationInfoView::DeleteNotification() const {
  HalvexSessionManager::Instance().rpcHandler.DeleteNotifications({.not_ids = {notificationId_}});
}

}  // namespace velmora
