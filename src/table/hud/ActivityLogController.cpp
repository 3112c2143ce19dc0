/*
 * Turns what players did into one translated line and hands it to the table controller. For a
 * turn, Report lets the overload of WordingOf for that turn's type choose an English wording, then
 * fills in the name and the amount. Side shows bypass Report, since they take their players from
 * the seats or from the result itself.
 */
#include "table/hud/ActivityLogController.h"

#include "common/NumberConvertor.h"
#include "startup/localization/Translated.h"
#include "table/hud/TableController.h"
#include "table/seats/SeatController.h"

namespace velmora {
namespace {

const std::string& NameOf(const PlayerData& player) { return player.player_model.player_display_name; }

// In a wording, {0} is the player and {1} the amount.
constexpr auto kNameAlone = "{0}";
constexpr auto kPacked = "{0} has packed";
constexpr auto kAllIn = "{0} has played all in of {1}";

bool HasSeen(const PlayerData& player) { return player.player_game_data.is_cards_seen; }

// Shared by both patti games: the same bet is called chaal once the player has seen the cards and
// blind before that.
const char* WordingOfBet(const PlayerData& player) {
  return HasSeen(player) ? "{0} has played chaal of {1}" : "{0} has played blind of {1}";
}

// Judges by the state the player is in after the turn, not by an action. PLAYING therefore stands
// for an ordinary bet.
const char* WordingOf(const TeenpattiTurnData& turn) {
  switch (turn.last_player_data->player_model.player_state) {
    case PlayerState::PACKED: return kPacked;
    case PlayerState::ALL_IN: return kAllIn;
    case PlayerState::PLAYING: return WordingOfBet(*turn.last_player_data);
    default: return kNameAlone;
  }
}

const char* WordingOf(const PokerPattiTurnData& turn) {
  switch (turn.last_player_action) {
    case PPTurnActions::FOLD: return kPacked;
    case PPTurnActions::CHAAL: return WordingOfBet(*turn.last_player_data);
    case PPTurnActions::RAISE:
      return HasSeen(*turn.last_player_data) ? "{0} has raised chaal to {1}" : "{0} has raised blind to {1}";
    case PPTurnActions::ALLIN: return kAllIn;
    default: return kNameAlone;
  }
}

/// Null for an action that gets no line.
const char* WordingOf(const PokerTurnData& turn) {
  switch (turn.last_player_action) {
    case PokerTurnActions::FOLD: return "{0} has Folded";
    case PokerTurnActions::CHECK: return "{0} checks";
    case PokerTurnActions::CALL: return "{0} calls {1}";
    case PokerTurnActions::RAISE: return "{0} has raised by {1}";
    case PokerTurnActions::ALLIN: return kAllIn;
    default: return nullptr;
  }
}

template <class Turn>
void Report(TableController& table, const Turn& turn) {
  // The null check has to come first, because the overloads dereference last_player_data without a
  // check of their own.
  const char* wording = turn.last_player_data ? WordingOf(turn) : nullptr;
  if (!wording) return;
  // Name and amount are passed for every wording, even one like "{0} checks" that has no place for
  // {1}.
  table.UpdateActivityLog(
      Translated(wording, NameOf(*turn.last_player_data), NumberConvertor::NumberToCoinsFormat(turn.last_bet_amount)));
}

}  // namespace

void ActivityLogController::UpdateTeenpattiActivity(const TeenpattiTurnData& turn) {
  Report(scene_.tableController, turn);
}

void ActivityLogController::UpdatePokerpatiActivity(const PokerPattiTurnData& turn) {
  Report(scene_.tableController, turn);
}

void ActivityLogController::UpdatePokerTurnActivity(const PokerTurnData& turn) { Report(scene_.tableController, turn); }

void ActivityLogController::ShowSideShowRequestLog(const SideShowRequestedData& request) {
  const PlayerData* asker = scene_.seatController.GetPlayerData(request.player_id);
  const PlayerData* asked = scene_.seatController.GetPlayerData(request.sideshow_player_id);
  // Both names go into the sentence, so a player whom the seats no longer know leaves the request
  // without a line.
  if (!asker || !asked) return;
  scene_.tableController.UpdateActivityLog(
      Translated("{0} has requested sideshow with {1}", NameOf(*asker), NameOf(*asked)));
}

void ActivityLogController::ShowSideShowResultLog(const SideShowResultData& result) {
  // The result brings its own player data, so the line does not depend on either player still
  // having a seat.
  scene_.tableController.UpdateActivityLog(
      result.is_accepted ? Translated("{0} has won the sideshow", NameOf(result.winner_player_data))
                         : Translated("{0} has rejected sideshow request", NameOf(result.loser_player_data)));
}

}  // namespace velmora
