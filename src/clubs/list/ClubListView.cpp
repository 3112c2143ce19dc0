/*
 * Lists the result of a club search and asks before the player changes clubs. A row calls one of
 * the Show methods; for a switch, AskToSwitch keeps the target id and opens the popup, and
 * OnYesClick passes that id to the service.
 */
#include "clubs/list/ClubListView.h"

#include "clubs/service/ClubManager.h"
#include "startup/localization/LocalizationManager.h"

namespace velmora {

void ClubListView::ProcessClubSearchResult(const link::GroupList& groupList) {
  Log("[{0}] : Listing all groups", "ClubController/ProcessClubSearchResult");
  SetCreateButton();
  clubsObjectList.Clear();
  for (const link::Group& club : groupList.groups) {
    LogWarning("Group name = {0}", club.name);
    clubsObjectList.Add(*this, club);
  }
  noClubsPanel.SetVisible(clubsObjectList.IsEmpty());
}

void ClubListView::SetCreateButton() {
  // Runs with each search result, so a change of rank shows on the button only after the next one.
  createClubBtn.SetInteractable(ClubManager::Instance().GetMyClubState() != ClubState::SUPER_ADMIN);
}

void ClubListView::ResetJoinButtons() {
  for (ClubDetailView& row : clubsObjectList) row.ResetJoinButton();
}

// Club names are stored in capitals.
void ClubListView::OnSearchClick() {
  ClubManager::Instance().SearchClubsByName(ToUpper(searchInput.Text()), ClubManager::kSearchLimit);
}

void ClubListView::AskToSwitch(const std::string& newClubId, const char* questionKey) {
  // One popup serves both questions, so the id has to be kept until OnYesClick; a later question
  // replaces it.
  newClubId_ = newClubId;
  warningPopupDescription.SetText(Localized("MENU", questionKey));
  newRequestPopup.Show();
}

void ClubListView::OnYesClick() {
  ClubManager::Instance().RemoveLastRequestAndCreateNewOne({}, newClubId_);
  newRequestPopup.Hide();
}

}  // namespace velmora
