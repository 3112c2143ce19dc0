/*
 * Ties the Menu's friends panel, invitation popup and request badge to server pushes and to
 * joining tables. A friend's Join button goes straight to MatchListManager, while an accepted
 * invitation goes through the MenuController. The badge is switched on by a pushed request and
 * otherwise worked out from the stored list, when a list arrives with the panel closed or when the
 * panel closes.
 */
#include "lobby/friends/MenuFriends.h"

#include "common/ServerNotificationCode.h"
#include "common/lobby/FriendState.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "lobby/menu/MenuController.h"
#include "lobby/menu/MenuRequests.h"
#include "lobby/menu/MenuView.h"
#include "lobby/tables/MatchListManager.h"

namespace velmora {

void MenuFriends::OnEnable() {
  Listen(requests_.OpenFriendListPanel, [this] { friendsListView.OpenFriendListPanel(); });
  Listen(friendsListView.OnJoinRequested,
         [](const std::string& matchId) { MatchListManager::Instance().JoinMatch(matchId, false); });

  Listen(listHandler_.OnListUpdated, &MenuFriends::UpdateBadge);
  // The badge is left alone while the panel is open, and the requests may have been answered meanwhile.
  Listen(friendsListView.OnClosed, &MenuFriends::UpdateBadge);

  Listen(HalvexSessionManager::Instance().OnNotificationReceived,
         [this](const NotificationRecievedEventArgs& pushed) { HandleNotification(pushed.notification); });
  Listen(friendsNotificationView.OnAccepted, [this](const std::string& matchId) {
    friendsListView.CloseIfOpen();
    menuController_.AcceptInvitation(matchId);
    friendsNotificationView.Dismiss();
  });
}

void MenuFriends::HandleNotification(const link::Notification& notification) {
  constexpr auto kTag = "MenuController/HandleNotification";
  if (notification.code == ServerNotificationCode::FRIEND_REQUEST_INVITE) {
    // Lights the badge without fetching the list. The stored list may not hold this request yet,
    // so UpdateBadge could not find it.
    menuView_.FriendRequestNotificationUpdate(true);
  } else if (notification.code == ServerNotificationCode::FRIEND_INVITED_TO_GAME) {
    const auto invitation = TryFromJson<InviteFriendToGameNotification>(notification.content);
    // An unreadable invitation is dropped before it reaches the popup, so one already on screen
    // stays.
    if (!invitation) return LogError("[{0}] : Skipped an unreadable invitation.", kTag);
    Log("[{0}] : A Friend Invited you for a match Id = {1}.", kTag, invitation->match_id);
    friendsNotificationView.DisplayNotificationPanel(*invitation);
  }
}

// A single unanswered request is enough to light the badge; a list without any, or an empty one,
// turns it off.
void MenuFriends::UpdateBadge() {
  const auto isRequest = [](const link::Friend& entry) {
    return FriendState{entry.state} == FriendState::REQUEST_RECEIVED;
  };
  menuView_.FriendRequestNotificationUpdate(
      std::ranges::any_of(CustomGameManager::Instance().friendsList.friends, isRequest));
}

}  // namespace velmora
