/*
 * Fills one row from a user record and turns its clicks into calls to the session or the list. The
 * status decides both how the button looks and what a click on it does, and Join also needs the
 * match id that is set separately. Request rows use AnswerRequest instead.
 */
#include "lobby/friends/FriendsDetailsView.h"

#include "common/NumberConvertor.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "lobby/friends/FriendsListView.h"
#include "startup/localization/LocalizationManager.h"

namespace velmora {

FriendsDetailsView::FriendsDetailsView(FriendsListView& list, int number, const link::User& user, bool isRequest)
    : View(list), friendsListView_(list), userId_(user.id), isRequest_(isRequest), isOnline_(user.online) {
  serialNo.SetText(std::to_string(number));
  friendName.SetText(user.display_name);
  CustomGameManager::Instance().DownloadImage(user.avatar_url, profilePic,
                                              isRequest ? "friend_request" : "friend_detail");
}

void FriendsDetailsView::SetChips(int64_t chips) {
  coinsText.SetText(NumberConvertor::NumberToCoinsFormat(chips));
  coinsText.Show();
}

void FriendsDetailsView::SetStatus(Status status) {
  // Indexed by the value of Status, so the order must match the enum: Join is 2 and gives
  // "FRIENDS.JOIN".
  constexpr const char* kCaptions[] = {"FRIENDS.OFFLINE", "FRIENDS.ONLINE", "FRIENDS.JOIN", "FRIENDS.INVITE",
                                       "FRIENDS.INVITED"};
  status_ = status;
  inviteButton.SetText(Localized("MENU", kCaptions[static_cast<int>(status)]));
  inviteButton.SetInteractable(status == Status::Join || status == Status::Invite);
  inviteButton.SetTone(status == Status::Online ? "good" : "muted");
}

void FriendsDetailsView::OnRowClick() { HalvexSessionManager::Instance().FetchUserDetailsById({userId_}); }

void FriendsDetailsView::OnStatusClick() {
  if (status_ == Status::Join) {
    friendsListView_.JoinFriend(matchId_);
  } else if (status_ == Status::Invite) {
    // Set before the invitation goes out, which disables the button against a second click.
    // TakeBackInvitation undoes it if sending fails.
    SetStatus(Status::Invited);
    friendsListView_.InviteFriendToMatch(userId_);
  }
}

void FriendsDetailsView::AnswerRequest(bool accept, const char* tag) {
  auto& session = HalvexSessionManager::Instance();
  if (userId_.empty()) {
    LogError("[{0}] : UserId is null", tag);
    return session.rpcHandler.GetFriendsList();
  }
  accept ? session.AddFriend(userId_) : session.RemoveFriend(userId_);
  // The row goes without waiting for the reply; on success FriendListHandler fetches the list
  // anew.
  friendsListView_.requestRows.Remove(*this);
}

}  // namespace velmora
