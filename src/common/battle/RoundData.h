#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/battle/PlayerData.h"
#include "platform/engine/Record.h"

namespace velmora::Battle {

// The phases of a battle. Times are server times in milliseconds.

enum class GameState { WAITING = 0, READY = 1, MODE_SELECTION = 2, PLAY = 3, OVER = 4 };

/// Still to be played for; being played for; paid out.
enum class PotState { ACTIVE = 0, Current = 1, INACTIVE = 2 };

struct PotModel {
  int64_t amount = 0;
  PotState state = PotState::ACTIVE;
  FIELDS(amount, state)
};

/// Pots by number, from 1.
using PotMap = NumberedMap<PotModel>;

/// Body of GameWaiting.
struct GameWaitingData {
  GameState game_state = GameState::WAITING;
  std::optional<PlayerDataMap> player_data;
  SeatModelMap seat_models;
  FIELDS(game_state, player_data, seat_models)
};

/// Body of GameReady.
struct GameReadyData {
  GameState game_state = GameState::WAITING;
  int64_t round_start_time = 0;
  std::optional<PlayerDataMap> player_data;
  SeatModelMap seat_models;
  FIELDS(game_state, round_start_time, player_data, seat_models)
};

/// Body of GameModeSelection: the bets are being collected.
struct TGameModeSelectionData {
  GameState game_state = GameState::WAITING;
  std::string dealer_id;
  std::optional<PlayerDataMap> player_data;
  FIELDS(game_state, dealer_id, player_data)
};

/// Body of GamePlay: the deal.
struct TGamePlayData {
  GameState game_state = GameState::WAITING;
  PotMap pots;
  std::vector<int32_t> cards;  ///< The receiver's own hand.
  std::optional<PlayerDataMap> player_data;
  int64_t turn_start_time = 0;  ///< When arranging ends and the first turn starts.
  std::string dealer_id;
  FIELDS(game_state, pots, cards, player_data, turn_start_time, dealer_id)
};

struct WinnerInfo {
  int32_t seat_no = 0;
  std::string winner_card_hand;
  int64_t c_won = 0;
  FIELDS(seat_no, winner_card_hand, c_won)
};

/// The winners of one pot, by player id.
struct PotWinnerData {
  OrderedMap<std::string, WinnerInfo> winners_list;
  FIELDS(winners_list)
};

/// Body of RoundOver.
struct TRoundOverData {
  GameState game_state = GameState::WAITING;
  std::string game_over_message;
  std::vector<PotWinnerData> pot_winner_data;
  std::optional<PlayerDataMap> player_data;
  int32_t next_round_no = 0;
  int64_t next_round_time = 0;
  SeatModelMap seat_models;
  PotMap pots;  ///< As they stand after the settlement.
  FIELDS(game_state, game_over_message, pot_winner_data, player_data, next_round_no, next_round_time, seat_models, pots)
};

/// Body of GameOver.
struct TGameOverData {
  GameState game_state = GameState::WAITING;
  std::string game_over_message;
  std::vector<PotWinnerData> pot_winner_data;
  std::optional<PlayerDataMap> player_data;
  PotMap pots;
  FIELDS(game_state, game_over_message, pot_winner_data, player_data, pots)
};

}  // namespace velmora::Battle
