/*
 * Keeps the shared friend list current by asking for the whole list again after a successful add
 * or remove, instead of patching the held copy. Each change therefore arrives through
 * OnFriendListFetchSuccess, which stores the list and then either redraws the panel or raises
 * OnListUpdated. Failures go to HandleErrors under the owner's log name and wording.
 */
#include "lobby/friends/FriendListHandler.h"

#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "lobby/friends/FriendsListView.h"

namespace velmora {

void FriendListHandler::OnEnable() {
  auto& session = HalvexSessionManager::Instance();
  Listen(session.rpcHandler.OnFriendListFetchSuccess, &FriendListHandler::OnFriendListFetchSuccess);
  Listen(session.rpcHandler.OnFriendListFetchFailure, &FriendListHandler::OnFriendListFetchFailure);

  Listen(session.OnAddFriendSuccess, [this, &session](bool) {
    Log("[{0}] : Friend Added Success.", Tag("OnAddFriendSuccess"));
    session.rpcHandler.GetFriendsList();
  });
  Listen(session.OnRemoveFriendSuccess, [this, &session](bool) {
    Log("[{0}] : Friend Removed Success.", Tag("OnRemoveFriendSuccess"));
    session.rpcHandler.GetFriendsList();
  });
  Listen(session.OnAddFriendFailure,
         [this](const Error& error) { HandleErrors(error, Tag("OnAddFriendFailure"), wording_); });
  Listen(session.OnRemoveFriendFailure,
         [this](const Error& error) { HandleErrors(error, Tag("OnRemoveFriendFailure"), wording_); });
}

void FriendListHandler::OnFriendListFetchSuccess(const FriendListFetchSuccessEventArgs& reply) {
  Log("{0} : Friend list fetch success.", Tag("OnFriendListFetchSuccess"));
  CustomGameManager::Instance().friendsList = reply.friends;
  // The list must be stored before this, since SetFriendList and MenuFriends::UpdateBadge both
  // read it from CustomGameManager rather than from the reply.
  reply.showPanel ? friendsListView_.SetFriendList() : OnListUpdated.Raise();
}

void FriendListHandler::OnFriendListFetchFailure(const ClientErrorEventArgs& failure) {
  const std::string tag = Tag("OnFriendListFetchFailure");
  // Until a tab is fetched again, CloseIfOpen now does nothing.
  CustomGameManager::Instance().friendListOpen = false;
  Log("{0} : Could not fetch friendlist Error Message : {1}", tag, failure.inError.Message());
  HandleErrors(failure.inError, tag, wording_);
}

}  // namespace velmora
