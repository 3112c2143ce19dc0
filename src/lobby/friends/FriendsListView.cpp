/*
 * Fetches, sorts and shows friends and received requests. Opening the panel or choosing a tab only
 * marks the panel as open and sends a request; SetFriendList builds the rows later, when the reply
 * has been stored in CustomGameManager. Both tabs use the same full list, and the selected tab
 * decides which rows are made. Clicks on rows leave through events, so the owner decides how to
 * join or invite.
 */
#include "lobby/friends/FriendsListView.h"

#include "common/lobby/FriendState.h"
#include "core/FBManager.h"
#include "core/navigation/GameSceneConfig.h"
#include "core/navigation/LoadingManager.h"
#include "core/navigation/OpenSceneManager.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "lobby/StableSort.h"
#include "platform/engine/Text.h"
#include "startup/audio/AudioManager.h"

namespace velmora {
namespace {

using Status = FriendsDetailsView::Status;

struct Entry {
  link::User user;
  FriendState state;
  /// Nothing where it cannot be read, which costs the row its chips and its table.
  std::optional<UserMetadata> metadata;

  bool IsAtTable() const { return metadata && !metadata->l_m_id.empty(); }
};

/// Those online first, within each half those at a table, and then by name.
bool ComesBefore(const Entry& a, const Entry& b) {
  // An online Zoe at a table comes before an online Adam without one, and both come before an
  // offline Bea. Names only settle ties, without regard to case.
  if (a.user.online != b.user.online) return a.user.online;
  if (a.IsAtTable() != b.IsAtTable()) return a.IsAtTable();
  const auto name = [](const Entry& entry) { return QString::fromStdString(entry.user.display_name).toLower(); };
  return name(a).localeAwareCompare(name(b)) < 0;
}

// Metadata is parsed once per friend here, so that the comparison and the rows can share the
// result. Equal entries keep the order of the server's list.
std::vector<Entry> InListOrder(const link::FriendList& list) {
  std::vector<Entry> entries;
  for (const auto& [user, state] : list.friends)
    entries.push_back({user, FriendState{state}, TryFromJson<UserMetadata>(user.metadata)});
  StableSort(entries, ComesBefore, std::identity());
  return entries;
}

// The same friend gets a different button in each scene. In the game scene anyone online can be
// invited, even from another table; elsewhere an online friend with a match id gives Join, and one
// without gives Online.
Status StatusOf(const link::User& user, const std::string& matchId) {
  if (!user.online) return Status::Offline;
  const std::string& scene = OpenSceneManager::Instance().currentScene;
  Log("Scene is {0}", scene);
  if (EqualsIgnoringCase(scene, GameSceneConfig::GameScene)) return Status::Invite;
  return matchId.empty() ? Status::Online : Status::Join;
}

}  // namespace

void FriendsListView::OpenFriendListPanel() {
  FBManager::Instance().LogAppEvent("clickMainFriends", std::nullopt,
                                    {{"fb_description", "User clicked on friend list on Menu"}});
  AudioManager::Instance().OnButtonClick();
  LoadingManager::Instance().ShowLoadingPanel("Fetching friends..", 0.92);
  FetchFriendsList();
}

void FriendsListView::InviteFriendsBtnClick() { FBManager::Instance().FacebookInivte(); }

void FriendsListView::OnFriendsListCloseBtnClick() {
  CustomGameManager::Instance().friendListOpen = false;
  OpenSceneManager::Instance().ClosePanel(friendViewPanel);
  OnClosed.Raise();
}

void FriendsListView::CloseIfOpen() {
  if (CustomGameManager::Instance().friendListOpen) OnFriendsListCloseBtnClick();
}

// Works from the stored list alone, so it can run again at any time and replaces the rows of both
// tabs.
void FriendsListView::SetFriendList() {
  constexpr auto kTag = "FriendsListView/SetFriendList";
  const auto& game = CustomGameManager::Instance();
  friendRows.Clear();
  requestRows.Clear();

  int friends = 0;
  int requests = 0;
  for (const auto& [user, state, metadata] : InListOrder(game.friendsList)) {
    if (user.username.empty()) {
      LogError("[{0}] : Friend User is Null", kTag);
      continue;
    }
    Log("[{0}] : Friend '{1}' state '{2}' and IsOnline '{3}' and Username '{4}'", kTag, user.display_name, state,
        user.online, user.username);
    if (EqualsIgnoringCase(user.username, game.User().username)) continue;

    // A friend at one of the player's own tables is neither listed nor counted. If that is the
    // only friend, the notice for an empty list appears.
    const bool isAtOwnTable = metadata && game.matchIdsList.contains(metadata->l_m_id);
    if (state == FriendState::REQUEST_RECEIVED) {
      ++requests;
      // Counting goes on whichever tab is selected, because the two notices below need both
      // totals. The count is raised first, so the first row has number 1.
      if (requestTab.IsSelected()) requestRows.Add(*this, requests, user, true);
    } else if (state == FriendState::FRIEND && !isAtOwnTable) {
      ++friends;
      if (friendsTab.IsSelected()) AddFriendRow(friends, user, metadata);
    }
  }

  OpenSceneManager::Instance().OpenPanel(friendViewPanel);
  friendsListPanel.Show();
  noFriendsPanel.SetVisible(friends == 0);
  noRequestsPanel.SetVisible(requests == 0);
  LoadingManager::Instance().HideLoadingPanel(false);
}

void FriendsListView::TakeBackInvitation(const std::string& friendId) {
  // Rows may have been rebuilt since the invitation was sent. Then none is still Invited, and
  // nothing changes.
  for (FriendsDetailsView& row : friendRows) {
    if (row.UserId() == friendId && row.GetStatus() == Status::Invited) row.SetStatus(Status::Invite);
  }
}

void FriendsListView::JoinFriend(const std::string& matchId) {
  // The join is requested before the panel closes, so in the Menu MatchListManager is called
  // before OnClosed refreshes the badge.
  OnJoinRequested.Raise(matchId);
  OnFriendsListCloseBtnClick();
}

void FriendsListView::FetchFriendsList() {
  friendsListPanel.Hide();
  noFriendsPanel.Hide();
  // Opening goes through the friends tab, whichever tab was selected last.
  OnFriendsTabClick();
}

void FriendsListView::FetchTab(const Button& tab) {
  // Set for every tab, since a failed fetch clears it and leaves the panel on screen.
  CustomGameManager::Instance().friendListOpen = true;
  HalvexSessionManager::Instance().rpcHandler.GetFriendsList();
  SelectTab(tab);
}

void FriendsListView::SelectTab(const Button& tab) {
  for (Button* each : {&friendsTab, &requestTab}) {
    each->SetSelected(each == &tab);
    // The selected tab cannot be clicked, which avoids fetching again for the tab already shown.
    each->SetInteractable(each != &tab);
  }
}

void FriendsListView::AddFriendRow(int number, const link::User& user, const std::optional<UserMetadata>& metadata) {
  // Without readable metadata the id is empty, so outside the game scene the row can be Online but
  // not Join.
  const std::string matchId = metadata ? metadata->l_m_id : "";
  FriendsDetailsView& row = friendRows.Add(*this, number, user, false);
  if (metadata) row.SetChips(metadata->c_chips);
  row.SetMatchId(matchId);
  row.SetStatus(StatusOf(user, matchId));
}

}  // namespace velmora
