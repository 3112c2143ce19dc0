#pragma once

#include <string>

#include "lobby/friends/FriendListHandler.h"
#include "lobby/friends/FriendsListView.h"
#include "lobby/friends/FriendsNotificationView.h"

namespace velmora {

struct JoinGameInvitationFailureEventArgs;
struct TableScene;

/// Friends at a table: invites them to it, and follows their invitations to other tables.
class FriendsController : public Component {
  Q_OBJECT
  SUBVIEW(FriendsListView, friendsListView)
  SUBVIEW(FriendsNotificationView, friendsNotificationView)

 public:
  FriendsController(Component& owner, const TableScene& scene) : Component(owner), scene_(scene) {}

  void OpenFriendListPanel() { friendsListView.OpenFriendListPanel(); }
  void FetchFriends();
  void InviteFriendToMatch(const std::string& friendId);
  /// Leaves this table for that one.
  void AcceptInvitation(const std::string& matchId);

 private:
  void OnEnable() override;
  void OnInvitationAccepted(const std::string& matchId);
  void OnJoinGameInvitationFailure(const JoinGameInvitationFailureEventArgs& failure);

  const TableScene& scene_;
  FriendListHandler listHandler_{*this, friendsListView, "FriendsController", ErrorWording::Brief};
};

}  // namespace velmora
