/*
 * Builds the list of friends who can be invited to the club and sends the invitations. Opening the
 * panel sorts the last friend list, filters it through CanBeInvited and fills the picker; sending
 * takes the ticked ids from that picker. The list is built anew at each opening, so earlier ticks
 * are gone.
 */
#include "clubs/notices/InviteFriendsView.h"

#include <algorithm>

#include "clubs/service/ClubManager.h"
#include "common/lobby/FriendState.h"
#include "core/navigation/LoadingManager.h"
#include "core/state/CustomGameManager.h"

namespace velmora {
namespace {

bool CanBeInvited(const link::Friend& entry) {
  constexpr auto tag = "InviteFriendsView/SetFriendList";
  const link::User& user = entry.user;
  if (user.username.empty()) {
    LogError("[{0}] : Friend User is Null", tag);
    return false;
  }
  Log("[{0}] : Friend '{1}' state '{2}' and IsOnline '{3}' and Username '{4}'", tag, user.display_name, entry.state,
      user.online, user.username);
  // The friend list may hold the player's own entry, which is skipped whatever the case of the
  // name.
  if (EqualsIgnoringCase(user.username, CustomGameManager::Instance().User().username)) {
    LogWarning("skipping friends");
    return false;
  }
  // Members() also holds people whose join request is pending, so they are left out as well.
  return static_cast<FriendState>(entry.state) == FriendState::FRIEND &&
         std::ranges::none_of(ClubManager::Instance().Members(),
                              [&](const link::GroupUser& member) { return member.user.id == user.id; });
}

}  // namespace

void InviteFriendsView::OnOpenPanelClick() {
  SetFriendList();
  panel.Show();
}

void InviteFriendsView::SetFriendList() {
  std::vector<link::Friend> sorted = CustomGameManager::Instance().friendsList.friends;
  std::ranges::sort(sorted, [](const link::Friend& a, const link::Friend& b) {
    // Friends who are online come first, and each of the two groups is sorted by name.
    return a.user.online != b.user.online ? a.user.online : IsNamedBefore(a.user, b.user);
  });

  friends.Clear();
  for (const link::Friend& entry : sorted) {
    if (CanBeInvited(entry)) friends.Add(entry.user, "invite_friend");
  }
  if (friends.rows.IsEmpty()) LogWarning("0 friends");
  // Reached with an empty list too, so the loading panel does not stay over the page.
  LoadingManager::Instance().HideLoadingPanel(false);
}

void InviteFriendsView::OnSendInviteClick() {
  ClubManager::Instance().InviteFriendToClub(friends.ReceiversIds());
  panel.Hide();
}

}  // namespace velmora
