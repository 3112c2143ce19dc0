/*
 * Rebuilds the member rows and the request rows from the service's single member list, telling
 * them apart by state. Only a page that is visible gets rows, and with both closed the old rows
 * are left alone.
 */
#include "clubs/members/ClubMembersListView.h"

#include <algorithm>

#include "clubs/panel/ClubView.h"

namespace velmora {

void ClubMembersListView::ProcessClubMembersList() {
  const bool isMemberActive = membersListPanel.IsVisible();
  const bool isRequestActive = membersRequestListPanel.IsVisible();
  if (!isMemberActive && !isRequestActive) return;

  const auto listed = ClubManager::Instance().Members();
  // A copy is sorted, so the service's own list keeps its order.
  std::vector<link::GroupUser> sorted(listed.begin(), listed.end());
  std::ranges::sort(sorted, [](const link::GroupUser& a, const link::GroupUser& b) {
    // A lower state is a higher rank: leader 0, co-leader 1, member 2. The name decides within a
    // rank.
    return a.state != b.state ? a.state < b.state : IsNamedBefore(a.user, b.user);
  });

  ClearMembersList();
  for (const link::GroupUser& member : sorted) {
    const ClubState state = ClubStateOf(member.state);
    if (isMemberActive && IsClubMember(state)) members.Add(*this, member);
    if (isRequestActive && state == ClubState::REQUESTED_TO_JOIN)
      requests.Add(*this, member.user, requests.Count() + 1);
  }
  noRequestPanel.SetVisible(isRequestActive && requests.IsEmpty());
  clubView_.ShowMemberRequestNotification(!requests.IsEmpty());
}

void ClubMembersListView::ClearMembersList() {
  members.Clear();
  requests.Clear();
}

}  // namespace velmora
