/*
 * Translates between the shared three-card game and the messages of this variant. Options from the
 * base class become a PokerPattiPlayerTurnInfo, which goes out with cards, turns, buy-ins and
 * snapshots; a played turn comes back in through ReadMove.
 */
#include "house/rules/PokerPattiGame.h"

namespace velmora::house {

PokerPattiPlayerTurnInfo PokerPattiGame::TurnInfo() const {
  const ThreeCardOptions options = Options();
  return {.can_chaal = options.canBet,
          .can_raise = options.minRaise > 0,
          .can_allin = options.canAllIn,
          .can_add_chips_chaal = !options.canBet && AllowsReBuy(table_),
          .can_show = options.canShow,
          .can_sideshow = options.canSideShow,
          .chaal_bet = options.bet,
          .raised_min_bet = options.minRaise,
          .raised_max_bet = options.maxRaise};
}

Move<PPTurnActions> PokerPattiGame::ReadMove(const std::string& body) const {
  const auto turn = FromJson<PPTurnPlayedModel>(body);
  // The seat is left at its default, since the message body does not supply it.
  return {.action = turn.player_action, .amount = turn.raised_amount};
}

void PokerPattiGame::SendCards(const Player& player) {
  SendCardsWith(player, [this] { return TurnInfo(); });
}

void PokerPattiGame::SendTurn(const LastTurn& last, const Player* only) {
  SendTurnAs<PokerPattiTurnData>(last, only, [this] { return TurnInfo(); });
}

void PokerPattiGame::ConfirmBuyIn(const Player& player, BuyInUpdatedCallback reply) {
  // The options describe the turn in progress, so nobody else gets them.
  if (&player == onTurn_) reply.pp_player_turn_info = TurnInfo();
  room_.Send(player, {ClientMatchOpcodes::UpdateBuyInAmountCallback, reply});
}

void PokerPattiGame::DescribeHand(const Player& viewer, TableJoinData& snapshot) {
  SyncPokerPattiGameData sync;
  DescribeCards(viewer, sync);
  DescribeTurn(viewer, sync.turn_user_id, sync.pp_turn_data, sync.pp_my_turn_data, [this] { return TurnInfo(); });
  snapshot.pp_game_data = std::move(sync);
}

}  // namespace velmora::house
