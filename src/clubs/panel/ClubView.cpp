/*
 * Lays the club panel out for the player's rank and moves between its pages. The club list comes
 * first: it sets `myClub`, picks the member or outsider layout and asks for the members and the
 * chat. The member list then refines the result with the head count, the requests tab and the
 * action buttons. Both lists are stored in ClubManager, where the other club views read them, so
 * they must be stored before the layout is updated. Page changes go through Navigate, which keeps
 * the open panel and the selected tab in step.
 */
#include "clubs/panel/ClubView.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>

#include "clubs/service/ClubManager.h"
#include "common/clubs/GroupErrors.h"
#include "core/FBManager.h"
#include "core/state/CustomGameManager.h"
#include "startup/localization/LocalizationManager.h"

namespace velmora {
namespace {

// The state's numeric value is the index, so the names must follow the order of the ClubState
// enumerators. A value of 5 or more makes `at` throw std::out_of_range.
const char* NameOf(ClubState role) {
  constexpr std::array names{"SUPER_ADMIN", "ADMIN", "MEMBER", "REQUESTED_TO_JOIN", "NOT_A_MEMBER"};
  return names.at(static_cast<size_t>(role));
}

}  // namespace

// The panel opens at once with what it last showed. The answer to the request then lays it out
// afresh through ProcessClubListInfo.
void ClubView::OpenClubClick() {
  FBManager::Instance().LogAppEvent("clickMainClub", std::nullopt,
                                    {{"fb_description", "User clicked on club on Menu"}});
  ClubManager::Instance().ListUserClubs(CustomGameManager::Instance().UserId());
  clubPanel.Show();
}

void ClubView::OnClubListTabClick() {
  Log("[{0}] Club list tab clicked", "ClubView/OnClubListTabClick");
  NavigateToClubListTab();
}

void ClubView::OnCreateClubTabClick() {
  Log("[{0}] Create club tab clicked", "ClubView/OnCreateClubTabClick");
  const ClubManager& clubs = ClubManager::Instance();
  // `myClub` is also set while a join request is pending, and such a player may still create a
  // club. The test is for that one state rather than for membership because GetMyClubState yields
  // NOT_A_MEMBER until the member list arrives, and a member must reach their page even then.
  if (clubs.myClub && clubs.GetMyClubState() != ClubState::REQUESTED_TO_JOIN) {
    NavigateToMyClubTab();
  } else {
    NavigateToCreateClubTab();
  }
}

// The page shows the rows it has until the requested list comes back through
// ProcessClubMembersList.
void ClubView::OnMembersTabClick() {
  Log("[{0}] Members list tab clicked", "ClubView/OnMembersTabClick");
  NavigateToMembersList();
  ClubManager::Instance().ListClubMembers();
}

void ClubView::OnMemberRequestTabClick() {
  Log("[{0}] Members request tab clicked", "ClubView/OnMemberRequestTabClick");
  NavigateToMemberRequestList();
  ClubManager::Instance().ListClubMembers();
}

void ClubView::ProcessClubListInfo(const link::UserGroupList& groups) {
  constexpr auto tag = "ClubView/ProcessClubListInfo";
  Log("[{0}] Processing club list", tag);
  ClubManager& clubs = ClubManager::Instance();
  // This is also how a kick or a deletion takes effect, once the refetched list comes back empty.
  if (groups.user_groups.empty()) {
    clubs.CleanClubData();
    return ShowOutsiderLayout();
  }

  const link::UserGroup& club = groups.user_groups.front();
  // Another club's members and chat must not pass for this one's.
  if (!clubs.IsMyClub(club.group.id)) clubs.CleanClubData();
  // Stored before any layout call, since OfferRequestsTab and SetupGroupDetails both read it.
  clubs.myClub = club;
  clubs.memberOfGroup = clubs.HasJoinedClub();
  clubs.SetClubAvatarUrl(club.group.avatar_url);

  // The rank comes from the club list entry. The member list may just have been cleaned, in which
  // case GetMyClubState would answer NOT_A_MEMBER.
  const ClubState role = ClubStateOf(club.state);
  Log("[{0}] My Group state = {1}", tag, NameOf(role));
  if (IsClubMember(role)) {
    ShowMemberLayout(role);
  } else {
    ShowOutsiderLayout();
  }
  // Fetched for a pending request too: the player's entry in that list is what lets
  // OnCreateClubTabClick recognise the request.
  clubs.ListClubMembers();
  clubs.OpenClubChat();
}

// Requires `myClub` to be set, which the controller ensures by checking IsMyClub first.
void ClubView::ProcessClubMembersList(const link::GroupUserList& userListCopy) {
  ClubManager& clubs = ClubManager::Instance();
  // Stored first because Members and GetMyClubState below read it. Pending requests are in the
  // list but not in the count: four members and one request give 4.
  clubs.myClubMembersList = userListCopy;
  // The count in the club list knows nothing of who has been let in or sent away since.
  clubs.myClub->group.edge_count = static_cast<int>(std::ranges::count_if(
      clubs.Members(), [](const link::GroupUser& member) { return IsClubMember(ClubStateOf(member.state)); }));
  OfferRequestsTab(clubs.GetMyClubState());
  // A co-leader who is demoted while looking at the requests loses the page along with its tab.
  if (currentlySelectedTab_ == &membersRequestTab && !membersRequestTab.IsVisible()) NavigateToMyClubTab();
  myClubView.SetButtonOptions();
  // Rows are not rebuilt while the panel is hidden. Opening it requests the club list, which in
  // turn requests the members again.
  if (clubPanel.IsVisible()) membersListView.ProcessClubMembersList();
}

// After a success the form just closes. The controller has already requested the club list, and
// its answer opens the new club's page.
void ClubView::ProcessClubCreateSuccessResponse(const CreateClubResponse& clubResponse) {
  switch (clubResponse.error_code) {
    case MatchErrorCodes::SUCCESS: return createClubView.panel.Hide();
    case MatchErrorCodes::INSUFFICIENT_COINS: return insufficientChipsErrorPopup.Show();
    case MatchErrorCodes::SERVER_ERROR: return ShowRefusal(clubResponse.message);
    default: return;
  }
}

void ClubView::ProcessEditClubSuccessResponse(const CreateClubResponse& clubResponse) {
  if (clubResponse.error_code == MatchErrorCodes::SUCCESS) NavigateToMyClubTab();
  if (clubResponse.error_code == MatchErrorCodes::SERVER_ERROR) ShowRefusal(clubResponse.message);
}

void ClubView::ProcessMembersLeftOut(const std::vector<std::string>& userIds) {
  const auto members = ClubManager::Instance().Members();
  std::vector<std::string> names;
  for (const std::string& userId : userIds) {
    // A user missing from the last member list is shown by id, so the ids "u1" (known as Ann) and
    // "u7" (unknown) give "Ann, u7".
    const auto member = std::ranges::find(members, userId, [](const link::GroupUser& each) { return each.user.id; });
    names.push_back(member != members.end() ? member->user.display_name : userId);
  }
  memberLeftOutText.SetText(Localized("MENU", "CLUB.MEMBER_LEFT_OUT", fmt::format("{}", fmt::join(names, ", "))));
  memberLeftOutPopup.Show();
}

// The refusal is recognised by its message text, as both kinds arrive with the same SERVER_ERROR
// code.
void ClubView::ShowRefusal(const std::string& message) {
  (ContainsIgnoringCase(message, GroupErrors::ErrGroupNameInUse) ? clubNameInUseErrorPopup : serverErrorPopup).Show();
}

void ClubView::ShowOutsiderLayout() {
  createClubTab.SetText(Localized("MENU", "CLUB.CREATE_CLUB"));
  membersListTab.Hide();
  membersRequestTab.Hide();
  membersListView.ClearMembersList();
  ShowMemberRequestNotification(false);
  NavigateToClubListTab();
}

void ClubView::ShowMemberLayout(ClubState role) {
  createClubTab.SetText(Localized("MENU", "CLUB.MY_CLUB"));
  membersListTab.Show();
  OfferRequestsTab(role);
  NavigateToMyClubTab();
}

// Join requests arise in closed clubs, so even an officer gets no tab while the club is open.
// `myClub` is tested before it is dereferenced.
void ClubView::OfferRequestsTab(ClubState role) {
  const auto& myClub = ClubManager::Instance().myClub;
  membersRequestTab.SetVisible(IsClubOfficer(role) && myClub && !myClub->group.open);
}

void ClubView::NavigateToMyClubTab() {
  myClubView.SetupGroupDetails();
  Navigate(myClubView.panel, createClubTab);
}

// The search box is emptied to match the new search, which asks for at most 50 clubs.
void ClubView::NavigateToClubListTab() {
  clubListView.searchInput.SetText("");
  Navigate(clubListView.panel, clubsListTab);
  ClubManager::Instance().SearchClubsByName("", ClubManager::kSearchLimit);
}

void ClubView::NavigateToCreateClubTab() {
  createClubView.ResetAllValues();
  Navigate(createClubView.panel, createClubTab);
  createClubView.CheckForVipStatus();
}

// Creating and editing share one form and panel, so the form must be filled before it is shown.
void ClubView::NavigateToEditClubTab() {
  createClubView.SetupForEdit();
  Navigate(createClubView.panel, createClubTab);
}

void ClubView::NavigateToMembersList() { Navigate(membersListView.membersListPanel, membersListTab); }

void ClubView::NavigateToMemberRequestList() { Navigate(membersListView.membersRequestListPanel, membersRequestTab); }

void ClubView::Navigate(Panel& panel, Button& tab) {
  // Both pointers are null until the first navigation. A panel that is already open is not hidden,
  // so moving from creating to editing keeps it up.
  if (currentlyOpenPanel_ && currentlyOpenPanel_ != &panel) currentlyOpenPanel_->Hide();
  // The old tab is deselected before the new one is selected. In the opposite order, choosing the
  // current tab again would leave it unselected.
  if (currentlySelectedTab_) currentlySelectedTab_->SetSelected(false);
  currentlyOpenPanel_ = &panel;
  currentlySelectedTab_ = &tab;
  panel.Show();
  tab.SetSelected(true);
}

}  // namespace velmora
