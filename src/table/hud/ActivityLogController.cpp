#include "table/hud/ActivityLogController.h"

#include "common/NumberConvertor.h"
#include "table/hud/TableController.h"
#include "table/seats/SeatController.h"

namespace velmora {
namespace {

const std::string& NameOf(const PlayerData& player) { return player.player_model.player_display_name; }

template <class Turn>
std::string AmountOf(const Turn& turn) {
  return NumberConvertor::NumberToCoinsFormat(turn.last_bet_amount);
}

template <class Turn>
std::string BetOf(const Turn& turn) {
  return turn.last_player_data->player_game_data.is_cards_seen ? "chaal" : "blind";
}

std::string Describe(const TeenpattiTurnData& turn) {
  switch (turn.last_player_data->player_model.player_state) {
    case PlayerState::PACKED: return " has packed";
    case PlayerState::ALL_IN: return " has played all in of " + AmountOf(turn);
    case PlayerState::PLAYING: return " has played " + BetOf(turn) + " of " + AmountOf(turn);
    default: return {};
  }
}

std::string Describe(const PokerPattiTurnData& turn) {
  switch (turn.last_player_action) {
    case PPTurnActions::FOLD: return " has packed";
    case PPTurnActions::CHAAL: return " has played " + BetOf(turn) + " of " + AmountOf(turn);
    case PPTurnActions::RAISE: return " has raised " + BetOf(turn) + " to " + AmountOf(turn);
    case PPTurnActions::ALLIN: return " has played all in of " + AmountOf(turn);
    default: return {};
  }
}

std::string Describe(const PokerTurnData& turn) {
  switch (turn.last_player_action) {
    case PokerTurnActions::FOLD: return " has Folded";
    case PokerTurnActions::CHECK: return " checks";
    case PokerTurnActions::CALL: return " calls " + AmountOf(turn);
    case PokerTurnActions::RAISE: return " has raised by " + AmountOf(turn);
    case PokerTurnActions::ALLIN: return " has played all in of " + AmountOf(turn);
    default: return {};
  }
}

}  // namespace

void ActivityLogController::UpdateTeenpattiActivity(const TeenpattiTurnData& turn) {
  if (turn.last_player_data) scene_.tableController.UpdateActivityLog(NameOf(*turn.last_player_data) + Describe(turn));
}

void ActivityLogController::UpdatePokerpatiActivity(const PokerPattiTurnData& turn) {
  if (turn.last_player_data) scene_.tableController.UpdateActivityLog(NameOf(*turn.last_player_data) + Describe(turn));
}

void ActivityLogController::UpdatePokerTurnActivity(const PokerTurnData& turn) {
  const std::string action = Describe(turn);
  if (turn.last_player_data && !action.empty()) {
    scene_.tableController.UpdateActivityLog(NameOf(*turn.last_player_data) + action);
  }
}

void ActivityLogController::ShowSideShowRequestLog(const SideShowRequestedData& request) {
  const PlayerData* asker = scene_.seatController.GetPlayerData(request.player_id);
  const PlayerData* asked = scene_.seatController.GetPlayerData(request.sideshow_player_id);
  if (!asker || !asked) return;
  scene_.tableController.UpdateActivityLog(NameOf(*asker) + " has requested sideshow with " + NameOf(*asked));
}

void ActivityLogController::ShowSideShowResultLog(const SideShowResultData& result) {
  scene_.tableController.UpdateActivityLog(result.is_accepted
                                               ? NameOf(result.winner_player_data) + " has won the sideshow"
                                               : NameOf(result.loser_player_data) + " has rejected sideshow request");
}

}  // namespace velmora
