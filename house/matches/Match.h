#pragma once

#include <string>
#include <vector>

#include "house/accounts/Account.h"

namespace velmora::house {

/// The live count that a match's players belong to.
enum class Venue { TeenPatti, Variation, Poker, PokerPatti, Vip, Battle };

/// A running game, as the server sees it. It speaks to its players through `Matches::Send`.
class Match {
 public:
  virtual ~Match() = default;

  /// Lets the user in, or back in, and sends the snapshot; or throws `Refusal`. Whatever is sent to the user meanwhile
  /// reaches the client after the reply to the join.
  virtual void Join(const Account& user) = 0;
  /// Anybody who is signed in can send one, so the match checks that the user is its own.
  virtual void OnMessage(const std::string& userId, int opcode, const std::string& body) = 0;
  /// A user who is present has lost the connection.
  virtual void OnDropped(const std::string& userId) = 0;
  /// A person here has invited a house player, who may come.
  virtual void OnInvited(const Account& /*housePlayer*/) {}

  /// The label as JSON text.
  virtual std::string Label() const = 0;
  virtual Venue GetVenue() const = 0;
  /// The user ids of everybody here, house players included.
  virtual std::vector<std::string> Present() const = 0;
};

}  // namespace velmora::house
