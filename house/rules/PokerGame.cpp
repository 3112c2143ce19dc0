/*
 * Runs a hold'em hand at the table: it passes players' messages to the round, which decides what
 * is legal, and tells the room what came of them. BeginHand creates the round, and the rest of the
 * hand reads it, so it must come first. Moves by message, by order and by timeout all go through
 * Play and then on to the next turn. Orders given ahead are kept by seat until that seat moves or
 * a new hand begins.
 */
#include "house/rules/PokerGame.h"

namespace velmora::house {

void PokerGame::Handle(Player& player, int opcode, const std::string& body) {
  // Watchers and players who sit out have no cards in the round, and the calls below look things
  // up by seat.
  if (!player.IsDealtIn()) return;
  switch (opcode) {
    case ServerMatchOpcodes::SeeCards: return SendCards(player);
    case ServerMatchOpcodes::UpdateAutoActions: return SetAutoActions(player, FromJson<PlayerAutoActions>(body));
    case ServerMatchOpcodes::TurnPlayed:
      // The body is parsed only for the player on turn. Play gives no move if the round refuses
      // the action or amount.
      if (&player == onTurn_) Answer(player, Play(FromJson<PokerTurnPlayedModel>(body)));
      return;
  }
}

void PokerGame::ConfirmBuyIn(const Player& player, BuyInUpdatedCallback reply) {
  // The bought chips can change what is on offer, for example turn an all-in into a call, so the
  // options are worked out anew.
  if (&player == onTurn_) reply.poker_player_turn_info = round_->Options();
  room_.Send(player, {ClientMatchOpcodes::UpdateBuyInAmountCallback, reply});
  // The Poker bar takes new options only from a turn message.
  if (&player == onTurn_) SendTurn({}, &player);
}

void PokerGame::BeginHand() {
  // Orders go by seat, and a seat may have another player in the next hand.
  autoActions_.clear();
  round_.emplace(Lineup(), table_.boot_amount, Deck(random_));
  Start(*round_, timing::PokerDeal(round_->LiveCount()));
  const Contender& big = round_->BigBlind();
  const Contender& small = round_->SmallBlind();
  room_.SendToAll({ClientMatchOpcodes::GamePlay,
                   PGamePlayData{state_, big.id, small.id, big.paid, small.paid, round_->Pot(), big.paid, DealtIn()}});
  for (const Player* player : room_.Seated()) SendCards(*player);
  Advance({});
}

void PokerGame::SendCards(const Player& player) {
  room_.Send(player, {ClientMatchOpcodes::SeeCardsCallback, PokerCardData{round_->At(player.seat).cards}});
}

void PokerGame::SendTurn(const LastTurn& last, const Player* only) {
  SendTurnAs<PokerTurnData>(last, only, [this] { return round_->Options(); });
}

void PokerGame::OpenTurn(const LastTurn& last) {
  // The base class handles a turn without a playable order.
  if (!AutoAction()) return CardGame::OpenTurn(last);
  // No clock starts and no action bar opens for a turn that is decided already.
  CloseTurn(last);
  // The order is read again after the pause because SetAutoActions may have replaced it meanwhile.
  // If it no longer fits, the game moves on without a move.
  Pause(timing::kBeat, [this] {
    const auto turn = AutoAction();
    turn ? PlayAutoAction(*turn) : Advance({});
  });
}

void PokerGame::OnBettingClosed() {
  // The street is dealt when the first beat ends, not when it starts, so a snapshot taken in
  // between does not show the new cards. The next turn is sought a beat after them.
  Pause(timing::kBeat, [this] {
    room_.SendToAll({ClientMatchOpcodes::CommunityCardsDealt, CommunityCardsData{round_->DealStreet()}});
    Pause(timing::kBeat, [this] { Advance({}); });
  });
}

void PokerGame::PlayMissedTurn() {
  const auto action = round_->Options().can_check ? PokerTurnActions::CHECK : PokerTurnActions::FOLD;
  // Neither action takes chips, and one of them is always legal, so Play is sure to give a move
  // here.
  Advance(Played(*Play({0, action})));
}

void PokerGame::SetAutoActions(const Player& player, const PlayerAutoActions& actions) {
  autoActions_[player.seat] = actions;
  room_.Send(player, {ClientMatchOpcodes::UpdatedAutoActions, actions});
  // The order may have crossed the turn message, or have been given while the cards were still being dealt.
  if (&player != onTurn_) return;
  // The order is stored first because AutoAction reads it from the map. One that does not fit,
  // such as a check against a bet, leaves the turn open.
  if (const auto turn = AutoAction()) PlayAutoAction(*turn);
}

// Turns an order into an action that PokerRound::Allows accepts, which PlayAutoAction relies on.
// Checking comes first, so even a check-or-fold order does not fold when checking is free. With
// 300 to call, a call-any order plays CALL 300 from 500 chips but ALLIN 200 from 200 chips. A
// plain check order gives nothing once there is a bet to answer.
std::optional<PokerTurnPlayedModel> PokerGame::AutoAction() const {
  using enum PokerTurnActions;
  const Contender* player = round_->OnTurn();
  if (!player || !autoActions_.contains(player->seat)) return std::nullopt;
  const auto [check_fold, check, call_any] = autoActions_.at(player->seat);
  const PokerPlayerTurnInfo options = round_->Options();
  if (options.can_check && (check_fold || check || call_any)) return {{0, CHECK}};
  if (check_fold) return {{0, FOLD}};
  if (call_any && options.can_call) return {{options.call_bet, CALL}};
  if (call_any) return {{player->chips, ALLIN}};
  return std::nullopt;
}

void PokerGame::PlayAutoAction(const PokerTurnPlayedModel& turn) {
  // This must come before Play, which moves the turn on to somebody else or to nobody.
  PlayerOf(*round_->OnTurn())->missedTurns = 0;
  Advance(Played(*Play(turn)));
}

std::optional<Move<PokerTurnActions>> PokerGame::Play(const PokerTurnPlayedModel& turn) {
  const auto move = round_->Play(turn.player_action, turn.raised_amount);
  // An order is used up by any move from its seat, even one made by hand. A refused move leaves it
  // in place.
  if (move) autoActions_.erase(move->seat);
  return move;
}

PGameOverData PokerGame::Result() {
  auto result = ResultRecord<PGameOverData>();
  result.community_cards_data = CommunityCardsData{round_->Board()};
  // Everybody gets this same record, so it holds the cards of no one but the players picked here.
  for (const Player* player : ShownPlayers()) {
    const PokerHand hand = round_->HandOf(player->seat);
    result.cards_data_list[player->id] = {round_->At(player->seat).cards, hand.bestFive, hand.Name()};
  }
  return result;
}

void PokerGame::SendResult() { room_.SendToAll({ClientMatchOpcodes::GameOver, Result()}); }

void PokerGame::DescribeHand(const Player& viewer, TableJoinData& snapshot) {
  snapshot.poker_game_data = SyncPokerGameData{};
  // Without a hand the snapshot still has its poker part, left empty.
  if (!HandIsOnTable()) return;
  SyncPokerGameData& sync = *snapshot.poker_game_data;
  // The client places the blinds' tokens by player, so it must not be told of one who has left.
  if (PlayerOf(round_->BigBlind()) && PlayerOf(round_->SmallBlind())) {
    sync.b_id = round_->BigBlind().id;
    sync.s_id = round_->SmallBlind().id;
  }
  sync.community_cards_data = CommunityCardsData{round_->Board()};
  // Each viewer gets their own cards and orders, not those of others.
  if (viewer.IsDealtIn()) {
    sync.cards_data = PokerCardData{round_->At(viewer.seat).cards};
    sync.auto_play_actions = autoActions_[viewer.seat];
  }
  if (state_ == GameState::OVER) sync.poker_game_over_data = Result();
  DescribeTurn(viewer, sync.turn_user_id, sync.poker_turn_data, sync.poker_my_turn_data,
               [this] { return round_->Options(); });
}

}  // namespace velmora::house
