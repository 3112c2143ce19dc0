/*
 * Translates between the options and moves of the three-card round and the Teen Patti records that
 * the client exchanges. ReadMove only classifies an incoming turn; whether it is allowed is for
 * the round to decide. Cards, turns and snapshots take TurnInfo as a callback rather than a value,
 * because the options exist only while somebody is on turn.
 */
#include "house/rules/TeenPattiGame.h"

namespace velmora::house {

TeenpattiPlayerTurnInfo TeenPattiGame::TurnInfo() const {
  const ThreeCardOptions options = Options();
  return {.can_show = options.canShow,
          .can_sideshow = options.canSideShow,
          .can_allin = options.canAllIn,
          .can_play = options.canBet,
          .raised_bet = options.minRaise,
          .current_bet = options.bet};
}

Move<PPTurnActions> TeenPattiGame::ReadMove(const std::string& body) const {
  using enum PPTurnActions;
  const auto turn = FromJson<TpTurnPlayedModel>(body);
  // At a bet of 200, an amount of 200 reads as CHAAL and 400 as RAISE. 150 reads as RAISE too, and
  // the round then refuses it for being below the least raise.
  PPTurnActions action = turn.bet_amount == Options().bet ? CHAAL : RAISE;
  if (turn.is_fold) action = FOLD;
  if (turn.is_show) action = SHOW;
  if (turn.is_all_in) action = ALLIN;
  // Contradictory flags become NONE, which the round never accepts.
  if (turn.is_fold + turn.is_show + turn.is_all_in > 1) action = NONE;
  return {.action = action, .amount = turn.bet_amount};
}

void TeenPattiGame::SendCards(const Player& player) {
  SendCardsWith(player, [this] { return TurnInfo(); });
}

void TeenPattiGame::SendTurn(const LastTurn& last, const Player* only) {
  SendTurnAs<TeenpattiTurnData>(last, only, [this] { return TurnInfo(); });
}

void TeenPattiGame::ConfirmBuyIn(const Player& player, BuyInUpdatedCallback reply) {
  if (&player == onTurn_) reply.tp_player_turn_info = TurnInfo();
  room_.Send(player, {ClientMatchOpcodes::UpdateBuyInAmountCallback, reply});
}

void TeenPattiGame::DescribeHand(const Player& viewer, TableJoinData& snapshot) {
  SyncTeenPattiGameData sync;
  if (state_ == GameState::MODE_SELECTION) sync.game_mode_data = ModeSelection();
  sync.joker_cards_data = Jokers();
  DescribeCards(viewer, sync);
  DescribeTurn(viewer, sync.turn_user_id, sync.tp_turn_data, sync.tp_my_turn_data, [this] { return TurnInfo(); });
  snapshot.tp_game_data = std::move(sync);
}

}  // namespace velmora::house
