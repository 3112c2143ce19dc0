#pragma once

#include "common/battle/PlayerData.h"
#include "house/rules/Room.h"

/// A room as the battle's records describe it.
namespace velmora::house {

Battle::PlayerData BattleDataOf(const Player& player);
Battle::PlayerDataMap BattlePlayers(Room& room);
Battle::SeatModelMap BattleSeats(Room& room);
/// Names the one seat that changed, since the client redraws every seat that it is told of.
Battle::PlayerPresenceData BattlePresence(const Player& player, Battle::SeatState state);

}  // namespace velmora::house
