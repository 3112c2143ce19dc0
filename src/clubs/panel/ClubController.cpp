/*
 * Links the club service to the club screens by listening to the service's results and to the
 * session's notifications. A successful result passes through OnSuccess to the view, which stores
 * lists in ClubManager, lays the panel out and may ask for the next list. A failed one passes
 * through OnFailure, which reports it before any extra step. Changes of membership or rank are not
 * patched in locally: they trigger a new club or member list, and the state follows from that. The
 * listeners have to be attached before an answer arrives, because a result without a listener is
 * dropped.
 */
#include "clubs/panel/ClubController.h"

#include "clubs/panel/ClubView.h"
#include "clubs/service/ClubManager.h"
#include "common/ServerNotificationCode.h"
#include "common/clubs/GroupErrors.h"
#include "common/clubs/InviteFriendToClubNotification.h"
#include "core/navigation/LoadingManager.h"
#include "core/session/ClientErrors.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"

namespace velmora {
namespace {

void ListMyClubs() { ClubManager::Instance().ListUserClubs(CustomGameManager::Instance().UserId()); }

// Tells the causes apart by searching the message text, ignoring case. Any other message adds
// nothing here, since OnFailure has already reported the error before calling this.
void ExplainFailedPromotion(const Error& error) {
  if (ContainsIgnoringCase(error.Message(), GroupErrors::MemberAlreadyPromoted)) {
    LogWarning("User is already promoted");
  } else if (ContainsIgnoringCase(error.Message(), GroupErrors::ErrGroupPermissionDenied)) {
    LogWarning("You don't have permissoin to promote users");
  }
}

// Catches its own errors because the notification listener, unlike the handlers made by OnSuccess,
// has no try block around it. Content that does not parse is therefore reported and goes no
// further.
void LogInvitation(const std::string& content) {
  try {
    const auto invitation = FromJson<InviteFriendToClubNotification>(content);
    Log("[{0}] : A Friend Invited you to join the club with Id = {1}.",
        "ClubController/HandleNotification/FRIEND_INVITED_TO_CLUB", invitation.cId);
  } catch (...) {
    HandleErrors(Error::Current(), "HandleNotification/FRIEND_INVITED_TO_CLUB");
  }
}

}  // namespace

// The definition can stay in this source file because the template is private and is instantiated
// here alone.
template <class Record, class Action>
void ClubController::OnSuccess(Event<Record>& event, const std::string& handler, const std::string& text,
                               Action action) {
  // The name, text and action are captured by copy: the listener runs long after this call has
  // returned, when references to the parameters would dangle.
  Listen(event, [handler, text, action](const Record& record) {
    Log("[ClubController/{0}] : {1}", handler, text);
    try {
      action(record);
    } catch (...) {
      HandleErrors(Error::Current(), handler);
    }
  });
}

void ClubController::OnFailure(Event<ClientErrorEventArgs>& event, const std::string& handler,
                               std::function<void(const Error&)> then) {
  Listen(event, [handler, then](const ClientErrorEventArgs& failure) {
    HandleErrors(failure.inError, handler);
    // `then` is empty for handlers that need nothing beyond the report, and calling an empty
    // std::function would throw.
    if (then) then(failure.inError);
  });
}

// Start sends the first request, so the listeners are attached here rather than there.
void ClubController::OnEnable() {
  ListenToClubResults();
  ListenToMemberResults();
  Listen(HalvexSessionManager::Instance().OnNotificationReceived,
         [](const NotificationRecievedEventArgs& received) { HandleNotification(received.notification); });
}

void ClubController::Start() { ListMyClubs(); }

void ClubController::ListenToClubResults() {
  ClubManager& clubs = ClubManager::Instance();
  // Shared by leaving and deleting. The data is cleaned before the view switches to the outsider
  // layout, so nothing the view reads from ClubManager while doing so belongs to the old club.
  const auto onLeft = [this](const ClubsEventArgs&) {
    ClubManager::Instance().CleanClubData();
    clubView_.ProcessLeaveClubSuccess();
  };
  // Covers calls that failed outright. A refusal by the server comes through the success event
  // instead, with its reason in `error_code`.
  const auto onNotSaved = [this](const Error&) { clubView_.ProcessClubCreateFailureResponse(); };

  OnSuccess(clubs.OnListUserClubsSuccess, "OnListUserClubsSuccess", "Fetched the user's groups list.",
            [this](const ClubsListEventArgs& result) { clubView_.ProcessClubListInfo(result.userGroups); });
  OnFailure(clubs.OnListUserClubsFailure, "OnListUserClubsFailure");

  OnSuccess(clubs.OnCreateClubSuccess, "OnCreateClubSuccess", "Created the Club.",
            [this](const ClubCreateEventArgs& result) {
              // The success event means that the server answered, not that a club exists. With
              // INSUFFICIENT_COINS, for instance, the chips stay as they are and no list is
              // requested, but the view still gets the response and shows its popup.
              if (result.clubResponse.error_code == MatchErrorCodes::SUCCESS) {
                // The new balance is stored before OnChipsSpent is raised, so that listeners who
                // read it see the amount after the purchase.
                CustomGameManager::Instance().SetCurrentChips(result.clubResponse.c_chips);
                OnChipsSpent.Raise();
                ListMyClubs();
              }
              clubView_.ProcessClubCreateSuccessResponse(result.clubResponse);
            });
  OnFailure(clubs.OnCreateClubFailure, "OnCreateClubFailure", onNotSaved);

  OnSuccess(clubs.OnUpdateClubSuccess, "OnUpdateClubSuccess", "Updated Club Info.",
            [this](const ClubCreateEventArgs& result) {
              // On success this opens the club page from the details ClubManager already holds.
              // The list requested next replaces them with the saved ones and lays the page out
              // again.
              clubView_.ProcessEditClubSuccessResponse(result.clubResponse);
              if (result.clubResponse.error_code == MatchErrorCodes::SUCCESS) ListMyClubs();
            });
  OnFailure(clubs.OnUpdateClubFailure, "OnUpdateClubFailure", onNotSaved);

  OnSuccess(clubs.OnDeleteClubSuccess, "OnDeleteClubSuccess", "Deleted the club.", onLeft);
  OnFailure(clubs.OnDeleteClubFailure, "OnDeleteClubFailure");

  OnSuccess(
      clubs.OnSearchClubsSuccess, "OnSearchClubsSuccess", "Searched the groups.",
      [this](const ClubsSearchEventArgs& result) { clubView_.clubListView.ProcessClubSearchResult(result.groupList); });
  OnFailure(clubs.OnSearchClubsFailure, "OnSearchClubsFailure");

  // The answer does not say whether the player is now a member or has a request pending, so the
  // club list is fetched to find out.
  OnSuccess(clubs.OnJoinClubSuccess, "OnJoinClubSuccess", "Joined the club.",
            [](const ClubsEventArgs&) { ListMyClubs(); });
  OnFailure(clubs.OnJoinClubFailure, "OnJoinClubFailure", [this](const Error& error) {
    // No overlay is up to carry the message, and after a switch the player may be left without a club.
    LoadingManager::Instance().ShowBriefly(error.Message(), LoadingManager::LIGHT_DARK);
    clubView_.clubListView.ResetJoinButtons();
  });

  OnSuccess(clubs.OnLeaveClubSuccess, "OnLeaveClubSuccess", "Left the Club.", onLeft);
  OnFailure(clubs.OnLeaveClubFailure, "OnLeaveClubFailure");
}

void ClubController::ListenToMemberResults() {
  ClubManager& clubs = ClubManager::Instance();
  // Passes no id, so the player's own club is listed whatever `groupId` the event carries. The
  // fresh list also renews the player's own rank and the member count.
  const auto listMembers = [](const ClubsEventArgs&) { ClubManager::Instance().ListClubMembers(); };

  // The check matters to the view as well: ProcessClubMembersList writes into `myClub` without
  // testing it, and IsMyClub is true only while there is one.
  OnSuccess(clubs.OnClubMembersFetchSuccess, "OnClubMembersFetchSuccess", "Fetched the group members list.",
            [this](const ClubListMembersEventArgs& result) {
              // The club may have been left since the list was asked for.
              if (ClubManager::Instance().IsMyClub(result.groupId)) clubView_.ProcessClubMembersList(result.groupUsers);
            });
  OnFailure(clubs.OnClubMembersFetchFailure, "OnClubMembersFetchFailure");

  OnSuccess(clubs.OnAddUserToClubSuccess, "OnAddUserToClubSuccess", "Added the user to the club.", listMembers);
  OnFailure(clubs.OnAddUserToClubFailure, "OnAddUserToClubFailure");

  OnSuccess(clubs.OnKickUserFromClubSuccess, "OnKickUserFromClubSuccess", "Kicked the user from the club.",
            listMembers);
  OnFailure(clubs.OnKickUserFromClubFailure, "OnKickUserFromClubFailure");

  OnSuccess(clubs.OnPromoteUserInClubSuccess, "OnPromoteUserInClubSuccess", "Promoted the user.", listMembers);
  OnFailure(clubs.OnPromoteUserInClubFailure, "OnPromoteUserInClubFailure", ExplainFailedPromotion);

  OnSuccess(clubs.OnDemoteUserInClubSuccess, "OnDemoteUserInClubSuccess", "Demoted the user.", listMembers);
  OnFailure(clubs.OnDemoteUserInClubFailure, "OnDemoteUserInClubFailure", [this](const Error& error) {
    // The rows would still show the member who is no longer in the club.
    if (const auto* leftOut = error.As<ClubManager::MembersLeftOut>()) {
      // Has to work from the old member list, which still holds the display names. A refreshed
      // list would lack these users, and the popup would fall back on their ids.
      clubView_.ProcessMembersLeftOut(leftOut->userIds);
      ClubManager::Instance().ListClubMembers();
    }
  });
}

// A change of rank refetches the members, because the player's rank is read from that list. A kick
// or a deletion refetches the clubs: if the answer is empty, ProcessClubListInfo cleans the data
// and shows the outsider layout. Codes not listed here are ignored.
void ClubController::HandleNotification(const link::Notification& notification) {
  using namespace ServerNotificationCode;
  constexpr auto tag = "ClubController/HandleNotification";
  switch (notification.code) {
    case FRIEND_INVITED_TO_CLUB: return LogInvitation(notification.content);
    case USER_PROMOTED_TO_MEMBER:
      Log("[{0}] : USER_PROMOTED_TO_MEMBER.", tag);
      return ClubManager::Instance().ListClubMembers();
    case USER_DEMOTED_TO_MEMBER:
      Log("[{0}] : USER_DEMOTED_TO_MEMBER.", tag);
      return ClubManager::Instance().ListClubMembers();
    case KICKED_FROM_CLUB: Log("[{0}] : KICKED_FROM_GROUP.", tag); return ListMyClubs();
    case CLUB_DELETED: Log("[{0}] : CLUB_DELETED.", tag); return ListMyClubs();
    default: return;
  }
}

}  // namespace velmora
