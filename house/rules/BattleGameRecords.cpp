/*
 * Turns the state of a battle into the records that its clients read. Describe assembles a
 * snapshot for one viewer, and SendCards sends one player their own cards. Both rely on PlayedBy
 * to tell cards already on the table from those still in hand. What a snapshot carries depends on
 * phase_, and deadline_ is read as the end of whatever that phase waits for.
 */
#include <algorithm>

#include "common/Opcodes.h"
#include "house/rules/BattleGame.h"
#include "house/rules/BattleSeats.h"
#include "house/rules/ThreeCardRanker.h"

// What a battle tells its players.

namespace velmora::house {

void BattleGame::Describe(const Player& viewer, Battle::TableJoinData& snapshot) const {
  using enum Battle::GameState;
  snapshot.player_data = BattlePlayers(room_);
  snapshot.seat_models = BattleSeats(room_);
  // Never MODE_SELECTION: a client that finds a battle in that state goes back to its Menu.
  snapshot.game_model.game_state = IsOver() ? OVER : IsDealt() ? PLAY : phase_ == Phase::Ready ? READY : WAITING;
  if (phase_ == Phase::Ready) snapshot.game_model.start_time = deadline_;
  if (!IsDealt()) return;

  Battle::SyncTeenPattiBattleGameData& battle = snapshot.tp_battle_data;
  if (room_.Find(dealerId_)) battle.d_id = dealerId_;
  battle.pots = Pots();
  for (const Contender& player : contenders_) {
    if (Battle::BattleCardsUpdatedData shown = PlayedBy(player.seat); !shown.played_cards.empty()) {
      battle.cards_data[std::to_string(player.seat)] = std::move(shown);
    }
  }
  // The client empties its slots when a round ends, so after the turn it must get every card that is left as loose.
  const BattleHand& hand = hands_[viewer.seat];
  Battle::BattleCardsUpdatedData& mine = battle.my_cards_data.emplace(PlayedBy(viewer.seat));
  // An empty played_cards means that the viewer has not played in this round; the slots then
  // travel apart in turn_cards, so only the loose cards belong here.
  mine.cards = mine.played_cards.empty() ? hand.Loose() : hand.All();
  if (mine.played_cards.empty()) battle.turn_cards = hand.Slots();

  if (phase_ == Phase::Arranging) battle.turn_start_time = deadline_;
  if (phase_ == Phase::Paying) battle.round_over_data = RoundOverData();
  if (phase_ == Phase::Over) battle.game_over_data = GameOverData();
  if (phase_ == Phase::Turn) {
    battle.turn_user_id = room_.AtSeat(seatOnTurn_)->id;
    (viewer.seat == seatOnTurn_ ? battle.tp_my_turn_data : battle.tp_turn_data) = TurnData();
  }
}

void BattleGame::SendCards(const Player& player) const {
  Battle::BattleCardsUpdatedData cards = PlayedBy(player.seat);
  cards.cards = hands_[player.seat].Loose();
  // Before the turn the slots go out in the field for played cards, blanks included, so that the
  // layout keeps its three positions.
  if (cards.played_cards.empty()) cards.played_cards = hands_[player.seat].Slots();
  room_.Send(player, {ClientMatchOpcodes::BattleCardsUpdated, cards});
}

// Searches by seat because contenders_ is in order of play. A seat without a contender gives the
// same empty record as a player who has yet to play.
Battle::BattleCardsUpdatedData BattleGame::PlayedBy(int seat) const {
  const auto player = std::ranges::find(contenders_, seat, &Contender::seat);
  if (player == contenders_.end() || player->cards.empty()) return {};
  return {RankThreeCards(player->cards).Name(), player->cards};
}

Battle::BattleTurnData BattleGame::TurnData() const {
  const Battle::BattleCardsUpdatedData last = PlayedBy(lastSeat_);
  return {.last_s_no = lastSeat_,
          .curr_s_no = seatOnTurn_,
          .turn_time = seatOnTurn_ == kNoSeat ? 0 : deadline_,
          .curr_round_no = round_,
          .last_cards = last.played_cards.empty() ? std::nullopt : std::optional(last.played_cards),
          .last_hand = last.hand_info};
}

Battle::PotMap BattleGame::Pots() const {
  using enum Battle::PotState;
  Battle::PotMap pots;
  for (int round = 0; round < Battle::kRoundCount; ++round) {
    // With round_ at 1, key "1" is inactive and holds 0, key "2" is current, and later keys are
    // active. Four quarter payments make each open pot one whole bet.
    pots[std::to_string(round + 1)] = round < round_ ? Battle::PotModel{0, INACTIVE}
                                                     : Battle::PotModel{setup_.bet, round == round_ ? Current : ACTIVE};
  }
  return pots;
}

// While a pot is being paid round_ has already moved on, so it names the round to come. It counts
// from zero, unlike the keys of Pots, which start at 1.
Battle::TRoundOverData BattleGame::RoundOverData() const {
  return {.game_state = Battle::GameState::PLAY,
          .pot_winner_data = {winners_},
          .player_data = BattlePlayers(room_),
          .next_round_no = round_,
          .next_round_time = deadline_,
          .seat_models = BattleSeats(room_),
          .pots = Pots()};
}

Battle::TGameOverData BattleGame::GameOverData() const {
  return {.game_state = Battle::GameState::OVER,
          .pot_winner_data = {winners_},
          .player_data = BattlePlayers(room_),
          .pots = Pots()};
}

}  // namespace velmora::house
