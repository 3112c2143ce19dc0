/*
 * Keeps friendships in the database as two rows, one seen from each side, and serves adding,
 * deleting and listing them over HTTP. Adding someone who has already asked the caller accepts
 * that request; otherwise it sends a new one. Changes are stored first, then notified to the other
 * player, and for requests and acceptances raised as events last.
 */
#include "house/social/Friends.h"

#include "common/ServerNotificationCode.h"
#include "house/server/Bounds.h"

namespace velmora::house {
namespace {

using enum FriendState;

/// Requests count too. The friends' board asks for the whole list and the player in one request.
constexpr size_t kMaxFriends = kMaxListLength - 1;

// Either makes the client fetch its list again.
constexpr int32_t kListChanged = -2;
constexpr int32_t kFriendGained = -3;

}  // namespace

// The handlers keep this object and the profiles by reference, so both must outlive the table of
// operations.
Friends::Friends(Services& services, const Profiles& profiles) : services_(services) {
  Operations& http = services.httpOperations;
  http.Add<link::AddFriendsRequest>([this](const Account& caller, const auto& request) { Add(caller, request.ids); });
  http.Add<link::DeleteFriendsRequest>(
      [this](const Account& caller, const auto& request) { Delete(caller, request.ids); });
  http.Add<link::ListFriendsRequest>([this, &profiles](const Account& caller, const auto&) {
    link::FriendList list;
    for (const auto& [id, state] : ListOf(caller.id)) {
      list.friends.push_back({profiles.Show(services_.accounts.Get(id), caller), static_cast<int>(state)});
    }
    return list;
  });
}

// Checks the whole request before storing anything, so a refusal in this loop leaves no part of it
// done. With room for 199 entries, a caller who has 198 and asks for two new people is refused,
// and neither is added.
void Friends::Add(const Account& caller, const std::vector<std::string>& ids) {
  const std::vector<std::string> others = Distinct(ids);
  size_t ownLength = ListOf(caller.id).size();
  for (const auto& id : others) {
    if (services_.accounts.Get(id).id == caller.id) throw Refusal("You cannot add yourself as a friend.");
    // Whoever is already on the list, in whatever state, takes no new place, so a waiting request
    // can be accepted even when the list is full.
    if (StateOf(caller.id, id)) continue;
    // A request adds a row to both lists, so the other player needs room as well.
    if (++ownLength > kMaxFriends || ListOf(id).size() >= kMaxFriends) throw Refusal("The friend list is full.");
  }

  for (const auto& id : others) {
    const auto state = StateOf(caller.id, id);
    if (!state) Request(caller, id);
    // The state was read before Request ran, so a request just made is not accepted here; an empty
    // state equals no value. Someone already asked, or already a friend, falls through both lines.
    if (state == REQUEST_RECEIVED) Accept(caller, id);
  }
}

void Friends::Delete(const Account& caller, const std::vector<std::string>& ids) {
  for (const auto& id : Distinct(ids)) {
    // Removes both sides whatever their state, so this also withdraws a request that was sent and
    // declines one that was received. When there was nothing to delete, the other player is not
    // notified.
    const int deleted = services_.database.Run(
        "DELETE FROM friends WHERE (user_id = ? AND friend_id = ?) OR (user_id = ? AND friend_id = ?)", caller.id, id,
        id, caller.id);
    if (deleted > 0) services_.notifications.Send(id, {kListChanged});
  }
}

std::vector<std::pair<std::string, FriendState>> Friends::ListOf(const std::string& userId) const {
  std::vector<std::pair<std::string, FriendState>> list;
  for (auto& row :
       services_.database.Query("SELECT friend_id, state FROM friends WHERE user_id = ? ORDER BY rowid", userId)) {
    list.push_back({row.Text(), static_cast<FriendState>(row.Int())});
  }
  return list;
}

// A request that is still waiting, in either direction, does not count.
bool Friends::AreFriends(const std::string& userId, const std::string& otherId) const {
  return StateOf(userId, otherId) == FRIEND;
}

std::optional<FriendState> Friends::StateOf(const std::string& userId, const std::string& otherId) const {
  auto row = services_.database.First("SELECT state FROM friends WHERE user_id = ? AND friend_id = ?", userId, otherId);
  if (!row) return std::nullopt;
  return static_cast<FriendState>(row->Int());
}

void Friends::Store(const std::string& userId, FriendState state, const std::string& otherId, FriendState otherState) {
  // One statement writes both sides, so they change together. Replacing the earlier rows relies on
  // a unique key over the two ids; without it, accepting would add a second pair.
  services_.database.Run("REPLACE INTO friends VALUES (?, ?, ?), (?, ?, ?)", userId, otherId, state, otherId, userId,
                         otherState);
}

void Friends::Request(const Account& caller, const std::string& otherId) {
  Store(caller.id, REQUEST_SENT, otherId, REQUEST_RECEIVED);
  services_.notifications.Send(otherId, Notice::Letter(ServerNotificationCode::FRIEND_REQUEST_INVITE, "Friend Request",
                                                       caller, caller.name + " wants to be your friend"));
  services_.notifications.Send(otherId, {kListChanged});
  OnRequested.Raise(caller.id, otherId);
}

void Friends::Accept(const Account& caller, const std::string& otherId) {
  Store(caller.id, FRIEND, otherId, FRIEND);
  services_.notifications.Send(
      otherId, Notice::Letter(ServerNotificationCode::FRIEND_REQUEST_ACCEPTED, "Friend Request Accepted", caller,
                              caller.name + " accepted your friend request"));
  services_.notifications.Send(otherId, {kFriendGained});
  // The player who asked comes first, as in OnRequested, and here that is the other player and not
  // the caller.
  OnAccepted.Raise(otherId, caller.id);
}

}  // namespace velmora::house
