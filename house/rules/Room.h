#pragma once

#include <functional>
#include <list>
#include <vector>

#include "house/rules/Message.h"
#include "house/rules/Player.h"

namespace velmora::house {

/// Everybody at one match, and the way to reach them.
class Room {
 public:
  /// Must not call back into the match.
  using Deliver = std::function<void(const Player&, const Message&)>;

  explicit Room(Deliver deliver) : deliver_(std::move(deliver)) {}

  /// The reference is good until the player is removed.
  Player& Add(Player player) { return players_.emplace_back(std::move(player)); }
  void Remove(const Player& player);

  /// In order of arrival.
  const std::list<Player>& Players() const { return players_; }
  Player* Find(const std::string& id);
  Player* AtSeat(int seat);
  /// In order of seats.
  std::vector<Player*> Seated();
  /// Those seated in order of seats, then those watching.
  PlayerDataMap DataList();

  void Send(const Player& player, const Message& message) const { deliver_(player, message); }
  void SendToAll(const Message& message) const;
  void SendToOthers(const Player& player, const Message& message) const;

 private:
  std::list<Player> players_;
  Deliver deliver_;
};

}  // namespace velmora::house
