/*
 * Feeds the inbox from two sources, the list fetched at the start and the notifications pushed
 * later, and passes both through HandleNotification. That method looks the code up in a table of
 * kinds, reads the payload and adds a row, then refreshes what the event affects elsewhere. A
 * fetched list replaces the rows. Deleting ends in a reload on success and in a new fetch on
 * failure.
 */
#include "lobby/inbox/InboxController.h"

#include "common/ServerNotificationCode.h"
#include "core/session/HalvexSessionManager.h"
#include "lobby/ClubServices.h"
#include "lobby/StableSort.h"
#include "lobby/inbox/InboxView.h"

namespace velmora {
namespace {

using namespace ServerNotificationCode;

/// A kind of notification that belongs in the inbox.
struct Kind {
  int32_t code;
  const char* logName;
  const char* icon;
  bool logsContent = false;
  /// The player may have gained or lost the right to send notices.
  bool changesRank = false;
};

// A code without an entry here gets no row; game invitations, for one, are handled by MenuFriends.
// The last two fields default to false, so MEMBER_REQUEST_ACCEPTED has to spell out false for
// logsContent to reach changesRank.
constexpr Kind kKinds[] = {
    {FRIEND_INVITED_TO_CLUB, "FRIEND_INVITED_TO_CLUB", "club"},
    {USER_PROMOTED_TO_MEMBER, "USER_PROMOTED_TO_MEMBER", "arrow_up", true, true},
    {USER_DEMOTED_TO_MEMBER, "USER_DEMOTED_TO_MEMBER", "arrow_down", true, true},
    {KICKED_FROM_CLUB, "KICKED_FROM_GROUP", "exit", true, true},
    {CLUB_NOTICE, "CLUB_NOTICE", "bell", true},
    {CLUB_DELETED, "CLUB_DELETED", "warning", true, true},
    {MEMBER_REQUEST_ACCEPTED, "MEMBER_REQUEST_ACCEPTED", "check", false, true},
    {MEMBER_REQUEST_REJECTED, "MEMBER_REQUEST_REJECTED", "block"},
    {FRIEND_REQUEST_INVITE, "FRIEND_INVITATION_ACCEPTED", "add_friend"},
    {FRIEND_REQUEST_ACCEPTED, "FRIEND_INVITATION_ACCEPTED", "friends"},
    {DONATION_ACCEPTED, "DONATION_ACCEPTED", "gift"},
};

void Fetch() { HalvexSessionManager::Instance().rpcHandler.FetchPlayerNotifications(InboxView::kFetchLimit); }

}  // namespace

void InboxController::OnEnable() {
  auto& session = HalvexSessionManager::Instance();
  RPCHandler& rpc = session.rpcHandler;
  Listen(rpc.OnNotificationListFetchSuccess, &InboxController::OnNotificationListFetchSuccess);
  Listen(rpc.OnNotificationListFetchFailure, [this](const ClientErrorEventArgs&) { inboxView_.ShowFetchFailure(); });
  Listen(rpc.OnNotificationDeleteSuccess, &InboxController::OnNotificationDeleteSuccess);
  Listen(rpc.OnNotificationDeleteFailure, &InboxController::OnNotificationDeleteFailure);
  Listen(session.OnNotificationReceived,
         [this](const NotificationRecievedEventArgs& pushed) { HandleNotification(pushed.notification); });
}

void InboxController::Start() { Fetch(); }

void InboxController::ActivatePlayerInbox() { inboxView_.OpenPlayerInboxContentPanel(); }

// Returns true only once a row has been added, and false for a code outside the table or an
// unreadable payload.
bool InboxController::HandleNotification(const link::Notification& notification) {
  constexpr auto kTag = "InboxController/HandleNotification";
  // The search stops at the first entry with this code, so a second entry for the same code would
  // have no effect.
  const Kind* kind = std::ranges::find(kKinds, notification.code, &Kind::code);
  if (kind == std::end(kKinds)) return false;
  LogWarning("[{0}] : {1}.{2}", kTag, kind->logName, kind->logsContent ? " Content = " + notification.content : "");

  const auto model = NotificationModel::Read(notification);
  if (!model) {
    LogError("[{0}] : Skipped the unreadable notification {1}.", kTag, notification.id);
    return false;
  }
  if (!model->clubId) Log("ProcessGeneralNotificationPayload");
  inboxView_.AddRow(*model, kind->icon);

  // These follow-ups come after the row is added, and they run for fetched notifications as well
  // as pushed ones.
  if (kind->changesRank) inboxView_.SetComposeButton();
  // Clubs() can be null, in which case the row is still added but no chat is reloaded.
  if (notification.code == DONATION_ACCEPTED && inboxView_.Clubs()) inboxView_.Clubs()->ReloadChatHistory();
  return true;
}

void InboxController::OnNotificationListFetchSuccess(const NotificationListEventArgs& reply) {
  Log("[{0}] : Displaying notifications.", "InboxController/OnNotificationListFetchSuccess");
  // A copy, because the reply is const and sorting changes the order. Times 30, 10, 20 are added
  // as 10, 20, 30, the order in which pushes would have come; equal times keep the server's order.
  auto oldestFirst = reply.notificationList.notifications;
  StableSort(oldestFirst, std::less(), NotificationModel::TimeOf);
  // Without this a repeated fetch would show its notifications twice.
  inboxView_.ClearNotificationsList();
  for (const link::Notification& notification : oldestFirst) HandleNotification(notification);
  inboxView_.UpdateLoader(false);
}

void InboxController::OnNotificationDeleteSuccess() {
  Log("[{0}] : Displaying notifications.", "InboxController/OnNotificationDeleteSuccess");
  inboxView_.Reload();
}

void InboxController::OnNotificationDeleteFailure(const ClientErrorEventArgs& failure) {
  LogError("[{0}] : Error = {1}", "InboxController/OnNotificationDeleteFailure", failure.inError.Message());
  // Rebuilds the rows from what the server still holds.
  Fetch();
}

}  // namespace velmora
