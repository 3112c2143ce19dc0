#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/table/CardData.h"
#include "common/table/PlayerData.h"
#include "platform/engine/Record.h"

namespace velmora {

// The phases of a hand. Times are server times in milliseconds. Records with a T belong to the three-card tables,
// those with a P to Poker.

/// Body of GameWaiting.
struct GameWaitingData {
  GameState game_state = GameState::WAITING;
  PlayerDataMap player_data_list;
  FIELDS(game_state, player_data_list)
};

/// Body of GameReady.
struct GameReadyData {
  GameState game_state = GameState::WAITING;
  int64_t start_time = 0;
  PlayerDataMap player_data_list;
  FIELDS(game_state, start_time, player_data_list)
};

/// Body of GameModeSelection: the dealer picks the variation.
struct TGameModeSelectionData {
  GameState game_state = GameState::WAITING;
  int64_t selection_time = 0;
  std::vector<GameMode> mode_list;
  std::string dealer_player_id;
  PlayerDataMap player_data_list;
  FIELDS(game_state, selection_time, mode_list, dealer_player_id, player_data_list)
};

struct PGameModeSelectionData {
  GameState game_state = GameState::WAITING;
  PlayerDataMap player_data_list;
  FIELDS(game_state, player_data_list)
};

/// Body of SetGameMode.
struct SelecetedGameMode {
  int32_t game_mode_id = 0;  ///< A `GameMode`, or -1 when the dealer closes the picker.
  FIELDS(game_mode_id)
};

/// Body of GamePlay.
struct TGamePlayData {
  GameState game_state = GameState::WAITING;
  GameMode game_mode = GameMode::REGULAR;
  int64_t amount_in_pot = 0;
  int64_t c_amt = 0;
  std::optional<JokerCardData> joker_cards_data;
  PlayerDataMap player_data_list;
  FIELDS(game_state, game_mode, amount_in_pot, c_amt, joker_cards_data, player_data_list)
};

struct PGamePlayData {
  GameState game_state = GameState::WAITING;
  std::string bb_player_id;
  std::string sb_player_id;
  int64_t bb_amount = 0;
  int64_t sb_amount = 0;
  int64_t amount_in_pot = 0;
  int64_t c_amt = 0;
  PlayerDataMap player_data_list;
  FIELDS(game_state, bb_player_id, sb_player_id, bb_amount, sb_amount, amount_in_pot, c_amt, player_data_list)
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

/// Body of GameOver.
struct TGameOverData {
  GameState game_state = GameState::WAITING;
  std::string game_over_message;
  int64_t total_pot_amount = 0;
  std::optional<JokerCardData> joker_cards_data;
  std::vector<PotWinnerData> pot_winner_data;
  TeenPattiCardMap cards_data_list;
  PlayerDataMap player_data_list;
  FIELDS(game_state, game_over_message, total_pot_amount, joker_cards_data, pot_winner_data, cards_data_list,
         player_data_list)
};

struct PGameOverData {
  GameState game_state = GameState::WAITING;
  std::string game_over_message;
  int64_t total_pot_amount = 0;
  std::optional<CommunityCardsData> community_cards_data;
  std::vector<PotWinnerData> pot_winner_data;
  PokerCardMap cards_data_list;
  PlayerDataMap player_data_list;
  FIELDS(game_state, game_over_message, total_pot_amount, community_cards_data, pot_winner_data, cards_data_list,
         player_data_list)
};

}  // namespace velmora
