/*
 * Fills the player's club page from ClubManager, shows the buttons for their rank and sends the
 * confirmed actions to the service. Results return through the service's events, not through these
 * methods.
 */
#include "clubs/panel/MyClubView.h"

#include "clubs/panel/ClubView.h"
#include "clubs/service/ClubManager.h"

namespace velmora {

// Without a club the page and `clubId_` keep their previous values.
void MyClubView::SetupGroupDetails() {
  const auto& myClub = ClubManager::Instance().myClub;
  if (!myClub) return;
  clubId_ = myClub->group.id;
  SetClubDetails(myClub->group);
  SetButtonOptions();
}

// Called again when the member list arrives, since until then the rank is NOT_A_MEMBER. A
// SUPER_ADMIN sees delete but not leave.
void MyClubView::SetButtonOptions() {
  const ClubState role = ClubManager::Instance().GetMyClubState();
  deleteClub.SetVisible(role == ClubState::SUPER_ADMIN);
  editClub.SetVisible(IsClubOfficer(role));
  leaveClub.SetVisible(IsClubMember(role) && role != ClubState::SUPER_ADMIN);
  inviteFriends.SetVisible(IsClubMember(role));
}

void MyClubView::OnDeleteClubClick() {
  LogWarning("On Delete Club Click");
  deleteClubConfirmationPanel.Show();
}

void MyClubView::OnDeleteClubConfirmationClick() {
  // Acts on the club the page was filled for.
  ClubManager::Instance().DeleteClub(clubId_);
  deleteClubConfirmationPanel.Hide();
}

void MyClubView::OnEditClubClick() {
  LogWarning("On Edit Club Click");
  clubView_.NavigateToEditClubTab();
}

void MyClubView::OnLeaveClubConfirmationClick() {
  ClubManager::Instance().LeaveClub(clubId_);
  leaveClubConfirmationPanel.Hide();
}

void MyClubView::OnInviteFriendsClick() { clubView_.inviteFriendsView.OnOpenPanelClick(); }

}  // namespace velmora
