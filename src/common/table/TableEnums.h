#pragma once

#include <string>

namespace velmora {

// These travel as their numbers.

enum class TableType { NORMAL = 0, VARIATION = 1, POKER = 2, POKER_PATTI = 3 };

enum class TableLevel { NONE = 0, BEGINNER = 1, ADVANCED = 2, PROFESSIONAL = 3, CHAMPION = 4, VIP = 5 };

enum class GameState { WAITING = 0, READY = 1, MODE_SELECTION = 2, INPLAY = 3, OVER = 4 };

enum class GameMode { REGULAR = 0, MUFLIS = 1, AK47 = 2, JOKER = 3, REVOLVING_JOKER = 4, POKER = 5 };

/// Ordered: everything above SITTING was dealt into the current hand.
enum class PlayerState { STANDING = 0, SITTING = 1, PLAYING = 2, ALL_IN = 3, PACKED = 4 };

enum class SeatState { EMPTY = 0, OCCUPIED = 1 };

/// The enumerator's name, or its number when it has none.
std::string ToString(TableType type);
std::string ToString(TableLevel level);
std::string ToString(PlayerState state);
std::string ToString(SeatState state);

}  // namespace velmora
