/*
 * Fills one inbox row and passes its clicks on: opening goes to the InboxView that the row belongs
 * to, deleting straight to the server.
 */
#include "lobby/inbox/PlayerInboxDetailsView.h"

#include "core/session/HalvexSessionManager.h"
#include "lobby/inbox/InboxView.h"

namespace velmora {

PlayerInboxDetailsView::PlayerInboxDetailsView(InboxView& inboxView, const NotificationModel& notification,
                                               const char* icon)
    : View(inboxView), inboxView_(inboxView), notification_(notification), icon_(icon) {
  date.SetText(notification.date);
  playerName.SetText(notification.playerName);
  subject.SetText(notification.subject);
}

void PlayerInboxDetailsView::OnOpenNotificationClick() { inboxView_.OpenNotification(notification_); }

void PlayerInboxDetailsView::OnDeleteClick() {
  // Sending the request does not remove the row, which stays until the list is next cleared.
  HalvexSessionManager::Instance().rpcHandler.DeleteNotifications({.not_ids = {notification_.id}});
}

}  // namespace velmora
