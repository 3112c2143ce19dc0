#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/lobby/FriendState.h"
#include "house/accounts/Profiles.h"

namespace velmora::house {

/// Friendships and the requests for them. Each is kept twice, as either player sees it.
class Friends {
 public:
  Friends(Services& services, const Profiles& profiles);

  /// Asks each of them or, where one has asked already, accepts.
  void Add(const Account& caller, const std::vector<std::string>& ids);
  /// Ends friendships, and withdraws or declines requests.
  void Delete(const Account& caller, const std::vector<std::string>& ids);

  /// The other player's id and the state, oldest first.
  std::vector<std::pair<std::string, FriendState>> ListOf(const std::string& userId) const;
  bool AreFriends(const std::string& userId, const std::string& otherId) const;

  /// Both carry the id of the player who asked, then that of the one who was asked.
  Event<std::string, std::string> OnRequested;
  Event<std::string, std::string> OnAccepted;

 private:
  std::optional<FriendState> StateOf(const std::string& userId, const std::string& otherId) const;
  void Store(const std::string& userId, FriendState state, const std::string& otherId, FriendState otherState);
  void Request(const Account& caller, const std::string& otherId);
  void Accept(const Account& caller, const std::string& otherId);

  Services& services_;
};

}  // namespace velmora::house
