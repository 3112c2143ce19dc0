#pragma once

#include <QObject>

#include <string>
#include <vector>

#include "clubs/form/CreateClubView.h"
#include "clubs/list/ClubListView.h"
#include "clubs/members/ClubMembersListView.h"
#include "clubs/notices/InviteFriendsView.h"
#include "clubs/panel/MyClubView.h"
#include "platform/engine/View.h"
#include "ui/motion/Panels.h"

namespace velmora {

/// The Menu's club panel: it offers the tabs that the player's rank allows, and shows one page at a time.
class ClubView : public View {
  Q_OBJECT
  WIDGET(PopupPanel, clubPanel)
  WIDGET(Button, clubsListTab)
  /// "My Club" for a member, "Create Club" for everybody else.
  WIDGET(Button, createClubTab)
  WIDGET(Button, membersListTab, kHidden)
  WIDGET(Button, membersRequestTab, kHidden)
  WIDGET(Label, requestNotificationIcon, kHidden)
  WIDGET(PopupPanel, insufficientChipsErrorPopup)
  WIDGET(PopupPanel, clubNameInUseErrorPopup)
  WIDGET(PopupPanel, serverErrorPopup)
  WIDGET(PopupPanel, memberLeftOutPopup)
  WIDGET(Label, memberLeftOutText)
  SUBVIEW(ClubListView, clubListView)
  SUBVIEW(CreateClubView, createClubView)
  SUBVIEW(MyClubView, myClubView, *this)
  SUBVIEW(ClubMembersListView, membersListView, *this)
  SUBVIEW(InviteFriendsView, inviteFriendsView)

 public:
  using View::View;

  void OpenClubClick();
  Q_INVOKABLE void OnCloseClick() { clubPanel.Close(); }
  Q_INVOKABLE void OnClubListTabClick();
  Q_INVOKABLE void OnCreateClubTabClick();
  Q_INVOKABLE void OnMembersTabClick();
  Q_INVOKABLE void OnMemberRequestTabClick();

  /// Takes the first club as the player's, lays the panel out for their rank, and fetches the members and the chat.
  void ProcessClubListInfo(const link::UserGroupList& groups);
  /// For the list of the club that is the player's now.
  void ProcessClubMembersList(const link::GroupUserList& userListCopy);
  void ProcessClubCreateSuccessResponse(const CreateClubResponse& clubResponse);
  void ProcessEditClubSuccessResponse(const CreateClubResponse& clubResponse);
  void ProcessClubCreateFailureResponse() { serverErrorPopup.Show(); }
  /// Tells the leader who is out of the club after a demotion that could not add them back.
  void ProcessMembersLeftOut(const std::vector<std::string>& userIds);
  /// The club has been left or deleted.
  void ProcessLeaveClubSuccess() { ShowOutsiderLayout(); }

  void NavigateToEditClubTab();
  void ShowMemberRequestNotification(bool doEnable) { requestNotificationIcon.SetVisible(doEnable); }

 private:
  void ShowOutsiderLayout();
  void ShowMemberLayout(ClubState role);
  void OfferRequestsTab(ClubState role);
  void ShowRefusal(const std::string& message);
  void NavigateToMyClubTab();
  void NavigateToClubListTab();
  void NavigateToCreateClubTab();
  void NavigateToMembersList();
  void NavigateToMemberRequestList();
  void Navigate(Panel& panel, Button& tab);

  Button* currentlySelectedTab_ = nullptr;
  Panel* currentlyOpenPanel_ = nullptr;
};

}  // namespace velmora
