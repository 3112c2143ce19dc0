#pragma once

#include "lobby/friends/FriendListHandler.h"
#include "lobby/friends/FriendsListView.h"
#include "lobby/friends/FriendsNotificationView.h"

namespace velmora {

class MenuController;
class MenuView;
struct MenuRequests;

/// Friends in the Menu: follows them and their invitations to a table, and keeps the badge for their requests.
class MenuFriends : public Component {
  Q_OBJECT
  SUBVIEW(FriendsListView, friendsListView)
  SUBVIEW(FriendsNotificationView, friendsNotificationView)

 public:
  MenuFriends(Component& owner, MenuRequests& requests, MenuController& menuController, MenuView& menuView)
      : Component(owner), requests_(requests), menuController_(menuController), menuView_(menuView) {}

 private:
  void OnEnable() override;
  void HandleNotification(const link::Notification& notification);
  void UpdateBadge();

  MenuRequests& requests_;
  MenuController& menuController_;
  MenuView& menuView_;
  FriendListHandler listHandler_{*this, friendsListView, "MenuController", ErrorWording::Usual};
};

}  // namespace velmora
