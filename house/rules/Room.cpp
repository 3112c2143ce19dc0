/*
 * Looks up the people at a match and hands messages to them through one delivery function. The
 * players live in a linked list, so pointers to them stay good while others come and go.
 */
#include "house/rules/Room.h"

#include <algorithm>

namespace velmora::house {

void Room::Remove(const Player& player) {
  // Compares addresses, so the argument must be the stored player and not a copy.
  players_.remove_if([gone = &player](const Player& other) { return &other == gone; });
}

Player* Room::Find(const std::string& id) {
  for (Player& player : players_) {
    if (player.id == id) return &player;
  }
  return nullptr;
}

Player* Room::AtSeat(int seat) {
  for (Player& player : players_) {
    // Watchers share the seat number kNoSeat, so without the first test asking for it would find
    // one of them.
    if (player.IsSeated() && player.seat == seat) return &player;
  }
  return nullptr;
}

std::vector<Player*> Room::Seated() {
  std::vector<Player*> seated;
  for (Player& player : players_) {
    if (player.IsSeated()) seated.push_back(&player);
  }
  // The list is in order of arrival, which need not be that of the seats.
  std::ranges::sort(seated, {}, &Player::seat);
  return seated;
}

PlayerDataMap Room::DataList() {
  PlayerDataMap list;
  for (const Player* player : Seated()) list[player->id] = player->ToData();
  for (const Player& player : players_) {
    if (!player.IsSeated()) list[player.id] = player.ToData();
  }
  return list;
}

void Room::SendToAll(const Message& message) const {
  for (const Player& player : players_) deliver_(player, message);
}

void Room::SendToOthers(const Player& player, const Message& message) const {
  for (const Player& other : players_) {
    if (&other != &player) deliver_(other, message);
  }
}

}  // namespace velmora::house
