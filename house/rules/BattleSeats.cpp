/*
 * Translates the room's players and seats into the battle's wire records. BattlePlayers and
 * BattleSeats cover the whole table, while BattlePresence covers one player; they share
 * BattleDataOf and ModelOf, so a player looks the same in either.
 */
#include "house/rules/BattleSeats.h"

#include "common/battle/Stakes.h"

namespace velmora::house {
namespace {

// A null player gives an empty id and leaves the state at the model's default, which is how a free
// seat is described.
Battle::SeatModel ModelOf(int seat, const Player* player) {
  return player ? Battle::SeatModel{seat, player->id, Battle::SeatState::OCCUPIED} : Battle::SeatModel{seat, ""};
}

}  // namespace

Battle::PlayerData BattleDataOf(const Player& player) {
  const auto state = player.IsDealtIn() ? Battle::PlayerState::PLAYING : Battle::PlayerState::SITTING;
  return {{player.id, player.name, player.avatarUrl, player.username, player.isVip, state},
          {player.seat, player.chips, player.giftId}};
}

Battle::PlayerDataMap BattlePlayers(Room& room) {
  Battle::PlayerDataMap players;
  for (const Player* player : room.Seated()) players[player->id] = BattleDataOf(*player);
  return players;
}

Battle::SeatModelMap BattleSeats(Room& room) {
  Battle::SeatModelMap seats;
  for (int seat = 0; seat < Battle::kSeatCount; ++seat) seats[std::to_string(seat)] = ModelOf(seat, room.AtSeat(seat));
  return seats;
}

Battle::PlayerPresenceData BattlePresence(const Player& player, Battle::SeatState state) {
  Battle::PlayerPresenceData presence;
  presence.player_data.emplace()[player.id] = BattleDataOf(player);
  // For any state but OCCUPIED the seat is described as free, although player_data still carries
  // the player.
  presence.seat_models[std::to_string(player.seat)] =
      ModelOf(player.seat, state == Battle::SeatState::OCCUPIED ? &player : nullptr);
  return presence;
}

}  // namespace velmora::house
