#pragma once

#include <optional>
#include <string>

#include "common/UserData.h"
#include "lobby/friends/FriendsDetailsView.h"
#include "platform/engine/View.h"
#include "ui/motion/Panels.h"

namespace velmora {

/// The panel of friends and of the requests that the player has received. From the Menu a friend can be followed to a
/// table; from a table a friend can be invited to it. The panel opens once the list has come.
class FriendsListView : public View {
  Q_OBJECT
  WIDGET(PopupPanel, friendViewPanel)
  WIDGET(Button, friendsTab)
  WIDGET(Button, requestTab)
  WIDGET(Panel, friendsListPanel)
  WIDGET(Rows<FriendsDetailsView>, friendRows)
  WIDGET(Rows<FriendsDetailsView>, requestRows)
  WIDGET(Panel, noFriendsPanel)
  WIDGET(Panel, noRequestsPanel)

 public:
  explicit FriendsListView(Component& owner) : View(owner) {}

  Q_INVOKABLE void OpenFriendListPanel();
  Q_INVOKABLE void OnFriendsTabClick() { FetchTab(friendsTab); }
  Q_INVOKABLE void OnRequestsTabClick() { FetchTab(requestTab); }
  /// Invites people from outside the game.
  Q_INVOKABLE void InviteFriendsBtnClick();
  Q_INVOKABLE void OnFriendsListCloseBtnClick();

  /// Before going to another table, where a panel still marked as open would come up unasked with the next list.
  void CloseIfOpen();
  /// Rebuilds the selected tab's rows from the list that was fetched last, and opens the panel.
  void SetFriendList();
  void InviteFriendToMatch(const std::string& friendId) const { OnInviteRequested.Raise(friendId); }
  /// Lets the friend be invited again.
  void TakeBackInvitation(const std::string& friendId);
  void JoinFriend(const std::string& matchId);

  /// With the friend's user id.
  Event<std::string> OnInviteRequested;
  /// With the id of the friend's table.
  Event<std::string> OnJoinRequested;
  Event<> OnClosed;

 private:
  void Awake() override { SelectTab(friendsTab); }
  void FetchFriendsList();
  void FetchTab(const Button& tab);
  void SelectTab(const Button& tab);
  void AddFriendRow(int number, const link::User& user, const std::optional<UserMetadata>& metadata);
};

}  // namespace velmora
