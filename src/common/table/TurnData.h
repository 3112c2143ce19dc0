#pragma once

#include <cstdint>
#include <optional>

#include "common/table/CardData.h"
#include "common/table/PlayerData.h"
#include "platform/engine/Record.h"

namespace velmora {

enum class PPTurnActions { NONE = 0, FOLD = 1, SHOW = 2, CHAAL = 3, RAISE = 4, ALLIN = 5 };

enum class PokerTurnActions { NONE = 0, FOLD = 1, CHECK = 2, CALL = 3, RAISE = 4, ALLIN = 5 };

/// Body of Turn on Teen Patti and variation tables: the turn just played, and whose is next.
struct TeenpattiTurnData {
  std::optional<PlayerData> last_player_data;
  int64_t last_bet_amount = 0;
  int32_t last_seat_no = 0;  ///< -1 when no turn was played.
  int64_t pot_amount = 0;
  int32_t next_turn_seat_no = 0;  ///< -1 when nobody is on turn.
  int64_t next_turn_timeout = 0;  ///< Server time in milliseconds.
  FIELDS(last_player_data, last_bet_amount, last_seat_no, pot_amount, next_turn_seat_no, next_turn_timeout)
};

/// Body of Turn in the games that also name the action played.
template <class Action>
struct ActionTurnData {
  std::optional<PlayerData> last_player_data;
  int64_t last_bet_amount = 0;
  int32_t last_seat_no = 0;
  Action last_player_action = Action::NONE;
  int64_t pot_amount = 0;
  int32_t next_turn_seat_no = 0;
  int64_t next_turn_timeout = 0;
  FIELDS(last_player_data, last_bet_amount, last_seat_no, last_player_action, pot_amount, next_turn_seat_no,
         next_turn_timeout)
};
using PokerPattiTurnData = ActionTurnData<PPTurnActions>;
using PokerTurnData = ActionTurnData<PokerTurnActions>;

// What the player on turn may do. Every amount is what that action takes from the player's chips.

struct TeenpattiPlayerTurnInfo {
  bool can_show = false;
  bool can_sideshow = false;
  bool can_allin = false;
  bool can_play = false;
  int64_t raised_bet = 0;  ///< 0 when raising is not allowed.
  int64_t current_bet = 0;
  FIELDS(can_show, can_sideshow, can_allin, can_play, raised_bet, current_bet)
};

struct PokerPattiPlayerTurnInfo {
  bool can_chaal = false;
  bool can_raise = false;
  bool can_allin = false;
  bool can_add_chips_chaal = false;
  bool can_show = false;
  bool can_sideshow = false;
  int64_t chaal_bet = 0;
  int64_t raised_min_bet = 0;
  int64_t raised_max_bet = 0;
  FIELDS(can_chaal, can_raise, can_allin, can_add_chips_chaal, can_show, can_sideshow, chaal_bet, raised_min_bet,
         raised_max_bet)
};

struct PokerPlayerTurnInfo {
  bool can_check = false;
  bool can_call = false;
  int64_t call_bet = 0;
  bool can_raise = false;
  bool can_allin = false;
  int64_t raised_min_bet = 0;
  int64_t raised_max_bet = 0;
  FIELDS(can_check, can_call, call_bet, can_raise, can_allin, raised_min_bet, raised_max_bet)
};

/// Body of MyTurn.
template <class Turn, class TurnInfo>
struct MyTurnData {
  Turn turn_data;
  TurnInfo player_turn_info;
  PlayerData my_player_data;
  FIELDS(turn_data, player_turn_info, my_player_data)
};
using TeenpattiMyTurnData = MyTurnData<TeenpattiTurnData, TeenpattiPlayerTurnInfo>;
using PokerPattiMyTurnData = MyTurnData<PokerPattiTurnData, PokerPattiPlayerTurnInfo>;
using PokerMyTurnData = MyTurnData<PokerTurnData, PokerPlayerTurnInfo>;

/// Body of SeeCardsCallback on three-card tables. The turn information is there while the player is on turn.
template <class TurnInfo>
struct SeeCardCallbackData {
  TeenPattiCardData cards_data;
  std::optional<TurnInfo> player_turn_info;
  PlayerData my_player_data;
  FIELDS(cards_data, player_turn_info, my_player_data)
};
using SeeCardCallbackDataTP = SeeCardCallbackData<TeenpattiPlayerTurnInfo>;
using SeeCardCallbackDataPP = SeeCardCallbackData<PokerPattiPlayerTurnInfo>;

/// Body of TurnPlayed on Teen Patti and variation tables.
struct TpTurnPlayedModel {
  int64_t bet_amount = 0;
  bool is_all_in = false;
  bool is_fold = false;
  bool is_show = false;
  FIELDS(bet_amount, is_all_in, is_fold, is_show)
};

/// Body of TurnPlayed on Poker Patti tables.
struct PPTurnPlayedModel {
  int64_t raised_amount = 0;
  PPTurnActions player_action = PPTurnActions::NONE;
  FIELDS(raised_amount, player_action)
};

/// Body of TurnPlayed on Poker tables.
struct PokerTurnPlayedModel {
  int64_t raised_amount = 0;
  PokerTurnActions player_action = PokerTurnActions::NONE;
  FIELDS(raised_amount, player_action)
};

/// What the server is to play for a Poker player when the turn comes; the body of UpdateAutoActions.
struct PlayerAutoActions {
  bool check_fold = false;
  bool check = false;
  bool call_any = false;
  FIELDS(check_fold, check, call_any)
};

}  // namespace velmora
