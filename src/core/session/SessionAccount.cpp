/*
 * Carries the account side of the session: the player's own profile, the details of other users
 * and changes to the friend list. Each method starts one request with `ServerCall` and returns at
 * once, and the outcome arrives through a success or a failure event. What a subscriber needs to
 * know about the request is copied into the receivers, since the arguments may be gone by then.
 */
#include "common/RPCConfig.h"
#include "core/PushwellManager.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "platform/engine/Text.h"

namespace velmora {

void HalvexSessionManager::UpdateUserProfile(UserData& userData, bool created) {
  Log("[{0}] Usermodel name : {1}", "UpdateSelfProfile", userData.display_name);
  if (created && userData.metadata) {
    Log("[{0}] Initial Coins given to user : {1}", "UpdateSelfProfile", userData.metadata->c_chips);
  }
  // Shortens the caller's own object, not a copy. It has to come before `sent` and the payload are
  // made, so that the server, the push tags and the event all get the same name.
  userData.display_name = CutText(userData.display_name, kMaxDisplayNameLength);
  const auto report = [this, sent = userData](const link::RpcReply&) {
    // The tags are set only once the server has accepted the profile. An error here skips the
    // success event and raises the failure event instead.
    PushwellManager::Instance().SetTags(sent.userid, sent.display_name, true, CustomGameManager::Instance().loginType);
    OnUserProfileUpdateSuccess.Raise({.userData = sent});
  };
  Run(ServerCall(Rpc(RPCConfig::UpdateUserData, ToJson(UserUpdateData{userData, created})), report,
                 OnUserProfileUpdateFailure));
}

void HalvexSessionManager::FetchUserProfile(bool checkingForLastMatchces) {
  Log("[{0}] Fetching User Profile: ", "FetchMyUserProfile");
  const auto report = [this, checkingForLastMatchces](const link::Account& account) {
    // Taken for an account, an empty reply would look like a new one and be set up afresh.
    if (account.user.id.empty()) throw JsonError("The server sent no account.");
    OnMyProfileFetchSuccess.Raise({account.user, checkingForLastMatchces});
  };
  const auto fail = [this, checkingForLastMatchces](const Error& error) {
    OnMyProfileFetchFailure.Raise({error, checkingForLastMatchces});
  };
  Run(ServerCall(_Client().GetAccount(session_), report, fail));
}

void HalvexSessionManager::FetchUserDetailsById(const std::vector<std::string>& userIds) {
  Log("[{0}] : Fetching userDetails with userIds", "HSM/GetUserDetailsByIds");
  Run(ServerCall(_Client().GetUsers(session_, userIds), OnUserDetailsFetchSuccess, OnUserDetailsFetchFailure));
}

void HalvexSessionManager::FetchUserDetails(const std::vector<std::string>& userNames) {
  Log("[{0}] : Fetching userDetails with userNames", "HSM/GetUserDetailsByUsernames");
  // The empty list stands in the place of the ids. Both look-ups raise the same two events, so a
  // subscriber cannot tell from the event which of them was answered.
  Run(ServerCall(_Client().GetUsers(session_, {}, userNames), OnUserDetailsFetchSuccess, OnUserDetailsFetchFailure));
}

void HalvexSessionManager::AddFriend(const std::string& userId) {
  Log("[{0}] Sending Friend Request To userId : {1}", "AddUserAsFriend", userId);
  // The call yields no value, so an event that needs one cannot be its receiver directly. The flag
  // is always true, as errors go to the failure event.
  const auto report = [this] { OnAddFriendSuccess.Raise(true); };
  Run(ServerCall(_Client().AddFriends(session_, {userId}), report, OnAddFriendFailure));
}

void HalvexSessionManager::RemoveFriend(const std::string& userId) {
  Log("[{0}] Removing the friend userId : {1}", "RemoveUserAsFriend", userId);
  const auto report = [this] { OnRemoveFriendSuccess.Raise(true); };
  Run(ServerCall(_Client().DeleteFriends(session_, {userId}), report, OnRemoveFriendFailure));
}

}  // namespace velmora
