#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/table/ChatMessageData.h"
#include "common/table/GiftData.h"
#include "common/table/RoundData.h"
#include "common/table/SeatData.h"
#include "common/table/SideShowData.h"
#include "common/table/TableInfoModel.h"
#include "common/table/TurnData.h"
#include "platform/engine/Record.h"

namespace velmora {

/// The round state of a table.
struct GameModel {
  std::string match_id;
  GameState game_state = GameState::WAITING;
  GameMode game_mode = GameMode::REGULAR;
  int64_t amount_in_pot = 0;
  int64_t start_time = 0;  ///< Server time at which the next round starts.
  FIELDS(match_id, game_state, game_mode, amount_in_pot, start_time)
};

/// The hand under way at a Teen Patti or variation table, and the mode selection of any three-card table.
struct SyncTeenPattiGameData {
  std::string d_id;  ///< The dealer.
  std::optional<TGameModeSelectionData> game_mode_data;
  std::optional<TeenPattiCardData> cards_data;
  std::optional<TGameOverData> tp_game_over_data;
  std::string turn_user_id;
  std::optional<TeenpattiTurnData> tp_turn_data;
  std::optional<TeenpattiMyTurnData> tp_my_turn_data;
  std::optional<SideShowRequestedData> sideshow_requested_data;
  std::optional<SideShowResultData> sideshow_result_data;
  std::optional<JokerCardData> joker_cards_data;
  FIELDS(d_id, game_mode_data, cards_data, tp_game_over_data, turn_user_id, tp_turn_data, tp_my_turn_data,
         sideshow_requested_data, sideshow_result_data, joker_cards_data)
};

/// The hand under way at a Poker Patti table.
struct SyncPokerPattiGameData {
  std::string d_id;
  std::optional<TeenPattiCardData> cards_data;
  std::optional<TGameOverData> tp_game_over_data;
  std::string turn_user_id;
  std::optional<PokerPattiTurnData> pp_turn_data;
  std::optional<PokerPattiMyTurnData> pp_my_turn_data;
  std::optional<SideShowRequestedData> sideshow_requested_data;
  std::optional<SideShowResultData> sideshow_result_data;
  FIELDS(d_id, cards_data, tp_game_over_data, turn_user_id, pp_turn_data, pp_my_turn_data, sideshow_requested_data,
         sideshow_result_data)
};

/// The hand under way at a Poker table.
struct SyncPokerGameData {
  std::string b_id;  ///< The big blind.
  std::string s_id;  ///< The small blind.
  std::optional<PokerCardData> cards_data;
  std::optional<PGameOverData> poker_game_over_data;
  std::string turn_user_id;
  std::optional<PlayerAutoActions> auto_play_actions;
  std::optional<PokerTurnData> poker_turn_data;
  std::optional<PokerMyTurnData> poker_my_turn_data;
  std::optional<CommunityCardsData> community_cards_data;
  FIELDS(b_id, s_id, cards_data, poker_game_over_data, turn_user_id, auto_play_actions, poker_turn_data,
         poker_my_turn_data, community_cards_data)
};

/// Body of TableJoin: all that one player may see of the table.
struct TableJoinData {
  Gift gifts_model;
  SeatUpdateData seat_update_data;
  GameModel game_model;
  std::optional<TableInfoModel> table_info;
  std::optional<TableDescription> table_descriptions;
  int32_t seat_offset = 0;
  std::optional<SyncTeenPattiGameData> tp_game_data;
  std::optional<SyncPokerGameData> poker_game_data;
  std::optional<SyncPokerPattiGameData> pp_game_data;
  std::optional<std::vector<ChatMessageData>> chat_messages;  ///< None sent: the chat keeps what it shows.
  FIELDS(gifts_model, seat_update_data, game_model, table_info, table_descriptions, seat_offset, tp_game_data,
         poker_game_data, pp_game_data, chat_messages)
};

}  // namespace velmora
