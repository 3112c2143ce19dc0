#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/battle/BattleJoinModel.h"
#include "common/battle/RoundData.h"
#include "common/battle/TurnData.h"
#include "common/table/ChatMessageData.h"
#include "platform/engine/Record.h"

namespace velmora::Battle {

struct GameModel {
  std::string match_id;
  GameState game_state = GameState::WAITING;
  TableType table_type = TableType::NORMAL;
  int64_t start_time = 0;  ///< Server time at which the cards are dealt.
  FIELDS(match_id, game_state, table_type, start_time)
};

/// The round under way.
struct SyncTeenPattiBattleGameData {
  std::string d_id;  ///< The dealer.
  int64_t turn_start_time = 0;
  std::optional<BattleCardsUpdatedData> my_cards_data;
  std::optional<std::vector<int32_t>> turn_cards;  ///< The turn slots as arranged but not yet played.
  std::optional<TRoundOverData> round_over_data;   ///< Present between two rounds.
  std::optional<TGameOverData> game_over_data;
  NumberedMap<BattleCardsUpdatedData> cards_data;  ///< What each seat has played this round.
  std::string turn_user_id;
  std::optional<BattleTurnData> tp_turn_data;
  std::optional<BattleTurnData> tp_my_turn_data;
  PotMap pots;
  FIELDS(d_id, turn_start_time, my_cards_data, turn_cards, round_over_data, game_over_data, cards_data, turn_user_id,
         tp_turn_data, tp_my_turn_data, pots)
};

/// Body of TableJoin: all that one player may see of the battle.
struct TableJoinData {
  int64_t c_chips = 0;
  int32_t seat_offset = 0;  ///< Seat i is drawn at position (i + seat_offset) mod 4; position 2 is at the bottom.
  BattleMatchLabelModel table_info;
  GameModel game_model;
  SeatModelMap seat_models;
  std::optional<PlayerDataMap> player_data;
  std::string table_desc;
  SyncTeenPattiBattleGameData tp_battle_data;
  std::optional<std::vector<ChatMessageData>> chat_messages;  ///< None sent: the chat keeps what it shows.
  FIELDS(c_chips, seat_offset, table_info, game_model, seat_models, player_data, table_desc, tp_battle_data,
         chat_messages)
};

}  // namespace velmora::Battle
