/*
 * Opening the inbox empties the list, shows the loader and asks the server for the notifications,
 * whose rows are then added one at a time through AddRow. Deleting only sends a request and leaves
 * the rows as they are. Joining a club and composing go through clubs_; until that is set they do
 * nothing, and the compose button stays hidden.
 */
#include "lobby/inbox/InboxView.h"

#include "core/session/HalvexSessionManager.h"
#include "lobby/ClubServices.h"

namespace velmora {

void InboxView::OnEnable() {
  Listen(notificationInfoView.OnClubInviteAccepted, [this](const std::string& clubId) {
    if (clubs_) clubs_->JoinClub(clubId);
  });
}

void InboxView::OpenPlayerInboxContentPanel() {
  Log("InboxView/OpenPlayerInboxContentPanel");
  SetComposeButton();
  Reload();
  inboxDetailsPanel.Show();
}

void InboxView::Reload() {
  ClearNotificationsList();
  // ClearNotificationsList has just shown the empty message, which would be premature before the
  // reply. Hiding it also lets ShowFetchFailure show its panel, which needs an empty list without
  // this message.
  SetEmptyInboxMsg(false);
  UpdateLoader(true);
  HalvexSessionManager::Instance().rpcHandler.FetchPlayerNotifications(kFetchLimit);
}

void InboxView::ClearNotificationsList() {
  notificationDetailsList.Clear();
  SetEmptyInboxMsg(true);
}

void InboxView::AddRow(const NotificationModel& notification, const char* icon) {
  LogWarning("Setting notification details");
  // A row goes in at the top, so callers must add the oldest notification first.
  notificationDetailsList.Insert(0, *this, notification, icon);
  SetEmptyInboxMsg(false);
}

void InboxView::OpenNotification(const NotificationModel& notification) {
  Log("Open notification popup");
  notificationInfoView.SetupInfoPopup(notification);
}

void InboxView::SetComposeButton() { composeButton.SetVisible(clubs_ && clubs_->CanSendNotice()); }

void InboxView::SetEmptyInboxMsg(bool doActive) {
  emptyInboxPanel.SetVisible(doActive);
  fetchFailedPanel.Hide();
}

void InboxView::ShowFetchFailure() {
  fetchFailedPanel.SetVisible(notificationDetailsList.IsEmpty() && !emptyInboxPanel.IsVisible());
  UpdateLoader(false);
}

void InboxView::OnComposeClick() {
  if (clubs_) clubs_->OpenComposer();
}

void InboxView::DeleteAllClick() {
  HalvexSessionManager::Instance().rpcHandler.DeleteNotifications({.del_all = true});
  confirmationPanel.Close();
}

}  // namespace velmora
