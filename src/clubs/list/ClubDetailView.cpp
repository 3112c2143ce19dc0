/*
 * Draws one found club and decides what its join button says and does. ResetJoinButton derives
 * label and state from the service and the stored group, while OnJoinButtonClick checks the entry
 * rule first and then either joins or lets the list ask about leaving the present club or request.
 */
#include "clubs/list/ClubDetailView.h"

#include "clubs/list/ClubListView.h"
#include "clubs/service/ClubManager.h"
#include "core/state/CustomGameManager.h"
#include "startup/localization/LocalizationManager.h"

namespace velmora {

// The group is copied into the row, so its member count stays as it was in the search result.
ClubDetailView::ClubDetailView(ClubListView& clubListView, const link::Group& clubInfo)
    : ClubSummaryView(clubListView), clubListView_(clubListView), clubInfo_(clubInfo) {}

void ClubDetailView::Awake() {
  SetClubDetails(clubInfo_);
  ResetJoinButton();
}

void ClubDetailView::ResetJoinButton() {
  const ClubManager& clubs = ClubManager::Instance();
  const bool isMine = clubs.IsMyClub(clubInfo_.id);
  // Hidden only for the club the player has joined. A club with a pending request keeps its
  // button, which is then disabled and reads "request sent".
  joinBtn.SetVisible(!isMine || !clubs.HasJoinedClub());
  if (isMine) {
    SetJoinButtonInteractState("CLUB.REQUEST_SENT", false);
  } else if (clubInfo_.edge_count < clubInfo_.max_count) {
    SetJoinButtonInteractState("CLUB.JOIN", true);
  } else {
    SetJoinButtonInteractState("CLUB.CLUB_FULL", false);
  }
}

void ClubDetailView::OnJoinButtonClick() {
  if (!CanJoinClub()) return clubListView_.ShowClubJoinErrorPopup();

  ClubManager& clubs = ClubManager::Instance();
  if (!clubs.myClub) {
    // Switched before the call so that a second click cannot send the request twice;
    // ClubListView::ResetJoinButtons derives the state anew.
    SetJoinButtonInteractState("CLUB.REQUEST_SENT", false);
    clubs.JoinClub(clubInfo_.id);
  } else if (clubs.GetMyClubState() == ClubState::REQUESTED_TO_JOIN) {
    clubListView_.ShowPendingRequestPopup(clubInfo_.id);
  } else if (clubs.GetMyClubState() == ClubState::SUPER_ADMIN) {
    clubListView_.ShowWarningPopupForLeader();
  } else {
    clubListView_.ShowWarningPopupForMembers(clubInfo_.id);
  }
}

bool ClubDetailView::CanJoinClub() const {
  const ClubMetadata rule = TryFromJson<ClubMetadata>(clubInfo_.metadata).value_or(ClubMetadata());
  const UserMetadata& me = CustomGameManager::Instance().Metadata();
  // Both minimums are inclusive: level 10 meets a minimum of 10.
  return me.level >= rule.min_player_level && me.h_won >= rule.min_hands_won;
}

void ClubDetailView::SetJoinButtonInteractState(const char* labelKey, bool interactable) {
  joinBtn.SetText(Localized("MENU", labelKey));
  joinBtn.SetInteractable(interactable);
}

}  // namespace velmora
