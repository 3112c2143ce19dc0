/*
 * Runs a battle as a chain of timed steps, from a full table through the dealer's choice, the deal
 * and the rounds to the end. Each step stores its successor in `next_` and arms the one timer, so
 * the game moves on by itself when nobody acts. Within a round, `PassTurn` hands on the turn until
 * every live contender has played, and `FinishRound` then pays and starts the next round or ends
 * the game. `PlayOut` walks the same chain without waiting.
 */
#include "house/rules/BattleGame.h"

#include <algorithm>

#include "common/Opcodes.h"
#include "house/rules/BattleSeats.h"
#include "house/rules/BattleTactics.h"
#include "house/rules/Deck.h"
#include "house/rules/Pots.h"
#include "house/rules/ThreeCardRanker.h"
#include "house/rules/Timing.h"

namespace velmora::house {
namespace {

// Empty cards mark who has still to play, so `StartRound` must clear them before a turn is passed.
bool IsYetToPlay(const Contender& player) { return player.IsLive() && player.cards.empty(); }

// Zero stands for no cards, as with a player who has withdrawn.
int StrengthOf(const Contender& player) { return player.cards.empty() ? 0 : RankThreeCards(player.cards).value; }

}  // namespace

void BattleGame::SeatsChanged() {
  if (IsDealt()) return;
  if (room_.Players().size() == Battle::kSeatCount) {
    phase_ = Phase::Ready;
    CountDown(timing::kReady, &BattleGame::CollectBets);
    room_.SendToAll({ClientMatchOpcodes::GameReady, Battle::GameReadyData{Battle::GameState::READY, deadline_,
                                                                          BattlePlayers(room_), BattleSeats(room_)}});
  } else if (std::exchange(phase_, Phase::Waiting) == Phase::Ready) {
    timer_.Reset();
    room_.SendToAll({ClientMatchOpcodes::GameWaiting,
                     Battle::GameWaitingData{Battle::GameState::WAITING, BattlePlayers(room_), BattleSeats(room_)}});
  }
}

void BattleGame::CollectBets() {
  dealerId_ = setup_.random.Pick(room_.Seated())->id;
  Pause(timing::kBeat, &BattleGame::Deal);
  room_.SendToAll({ClientMatchOpcodes::GameModeSelection,
                   Battle::TGameModeSelectionData{Battle::GameState::MODE_SELECTION, dealerId_, BattlePlayers(room_)}});
}

void BattleGame::Deal() {
  setup_.onDeal();
  phase_ = Phase::Arranging;
  // Sets `deadline_`, which the messages below carry.
  CountDown(timing::kArranging, &BattleGame::StartRound);

  Deck deck(setup_.random);
  Battle::PlayerDataMap dealingOrder;
  for (int step = 1; step <= Battle::kSeatCount; ++step) {
    // Starts after the dealer and ends with the dealer: from seat 0, the first is 1 and the last
    // is 0. Every seat must be taken, as the result is dereferenced unchecked.
    Player& player = *room_.AtSeat((room_.Find(dealerId_)->seat + step) % Battle::kSeatCount);
    player.state = PlayerState::PLAYING;
    hands_[player.seat] = BattleHand(deck.Draw(Battle::kHandSize));
    contenders_.push_back({player.id, player.seat});
    dealingOrder[player.id] = BattleDataOf(player);
  }
  // A second loop, because each message needs the complete dealing order. Each player is sent only
  // their own hand.
  for (const Player& player : room_.Players()) {
    room_.Send(player, {ClientMatchOpcodes::GamePlay,
                        Battle::TGamePlayData{Battle::GameState::PLAY, Pots(), hands_[player.seat].Loose(),
                                              dealingOrder, deadline_, dealerId_}});
  }
}

void BattleGame::StartRound() {
  // Those who play later know what they have to beat, so the lead goes round.
  if (round_ > 0) std::ranges::rotate(contenders_, contenders_.begin() + 1);
  for (Contender& player : contenders_) {
    player.cards.clear();
    player.paid = setup_.bet / Battle::kSeatCount;
    player.won = 0;
    // The client has moved the last three cards into its slots by itself.
    if (BattleHand& hand = hands_[player.seat]; round_ == Battle::kLastRound) hand.Arrange({}, hand.All());
  }
  PassTurn(kNoSeat);
}

void BattleGame::PassTurn(int lastSeat) {
  // The turn is found from the cards, not counted, so players who have withdrawn are passed over.
  // When none is left, the round goes to showing.
  const auto next = std::ranges::find_if(contenders_, IsYetToPlay);
  lastSeat_ = lastSeat;
  seatOnTurn_ = next == contenders_.end() ? kNoSeat : next->seat;
  phase_ = seatOnTurn_ == kNoSeat ? Phase::Showing : Phase::Turn;
  if (phase_ == Phase::Showing) {
    Pause(timing::kBattleShow, &BattleGame::FinishRound);
  } else if (round_ == Battle::kLastRound) {
    CountDown(timing::kBeat, &BattleGame::PlayByHouse);
  } else {
    CountDown(timing::kTurn, &BattleGame::PlayByHouse);
    // Replaces the timer just armed with one of 1 to 3 seconds, but leaves `deadline_` at the full
    // turn time. The step stays `PlayByHouse`.
    if (room_.AtSeat(seatOnTurn_)->isHouse) Pause(setup_.random.Between(1'000, 3'000) * 1ms, next_);
  }
  const Battle::BattleTurnData turn = TurnData();
  for (const Player& player : room_.Players()) {
    room_.Send(player, {player.seat == seatOnTurn_ ? ClientMatchOpcodes::MyTurn : ClientMatchOpcodes::Turn, turn});
  }
}

// Plays for a house player, and for anyone whose time has run out. `toBeat` is 0 while nobody has
// played, and the last argument is true when this player is the last of the round.
void BattleGame::PlayByHouse() {
  int toBeat = 0;
  for (const Contender& player : contenders_) toBeat = std::max(toBeat, StrengthOf(player));
  BattleHand& hand = hands_[seatOnTurn_];
  const Cards cards = ChooseBattleCards(hand, toBeat, std::ranges::count_if(contenders_, IsYetToPlay) == 1);
  if (!hand.Play(cards)) throw std::logic_error("The house chose cards that the player does not hold.");
  At(seatOnTurn_).cards = cards;
  SendCards(*room_.AtSeat(seatOnTurn_));
  PassTurn(seatOnTurn_);
}

void BattleGame::Handle(const Player& player, int opcode, const std::string& body) {
  if (opcode == ServerMatchOpcodes::UpdateTurnCards) {
    const auto layout = FromJson<Battle::BattleTurnCardsUpdateData>(body);
    // Cards may be rearranged out of turn, while a play counts only from the seat on turn. During
    // showing there is no such seat, so a late play is ignored.
    hands_[player.seat].Arrange(layout.my_cards, layout.turn_cards);
  } else if (opcode == ServerMatchOpcodes::TurnPlayed && player.seat == seatOnTurn_) {
    Play(player, TryFromJson<Battle::BattleSendTurnData>(body).value_or(Battle::BattleSendTurnData{}).cards);
  }
}

// Refused cards leave the turn and its running timer as they were, so trying again gains no time.
void BattleGame::Play(const Player& player, const Cards& cards) {
  if (hands_[player.seat].Play(cards)) {
    At(player.seat).cards = cards;
    return PassTurn(player.seat);
  }
  // The client has put its button away already.
  SendCards(player);
  room_.Send(player, {ClientMatchOpcodes::MyTurn, TurnData()});
}

void BattleGame::FinishRound() {
  const Payout payout = PayPots(contenders_, StrengthOf);
  setup_.onRoundOver(contenders_);
  winners_ = {};
  for (const auto& [seat, amount] : payout.front()) {
    winners_.winners_list[At(seat).id] = {seat, RankThreeCards(At(seat).cards).Name(), amount};
  }
  // Counted before the next `StartRound`, which rotates the order only when `round_` is above 0.
  if (++round_ < Battle::kRoundCount) {
    phase_ = Phase::Paying;
    CountDown(timing::kBattlePayout, &BattleGame::StartRound);
    return room_.SendToAll({ClientMatchOpcodes::RoundOver, RoundOverData()});
  }
  phase_ = Phase::Over;
  // A direct call, as from `PlayOut`, can get here with a timer still armed.
  timer_.Reset();
  setup_.onOver();
  room_.SendToAll({ClientMatchOpcodes::GameOver, GameOverData()});
}

void BattleGame::Withdraw(const Player& player) {
  if (!IsDealt()) return;
  // Leaving must not cost a pot that is as good as won.
  if (phase_ == Phase::Showing) FinishRound();
  if (room_.Players().size() == 1) PlayOut();
  // State and cards change before the turn is passed, so that `PassTurn` cannot pick the leaver
  // again.
  At(player.seat).state = PlayerState::PACKED;
  At(player.seat).cards.clear();
  if (player.seat == seatOnTurn_) PassTurn(player.seat);
}

// Each step sets `next_` anew, so the loop advances until `FinishRound` sets `Phase::Over` after
// the last round.
void BattleGame::PlayOut() {
  while (IsDealt() && !IsOver()) (this->*next_)();
}

// The seat must belong to a contender, so this is only for use after the deal.
Contender& BattleGame::At(int seat) { return *std::ranges::find(contenders_, seat, &Contender::seat); }

void BattleGame::Pause(Duration time, Step next) {
  next_ = next;
  timer_ = setup_.clock.After(time, [this] { (this->*next_)(); });
}

void BattleGame::CountDown(Duration time, Step next) {
  // Clients are told the bare time, while the timer runs longer by the slack, so a play sent just
  // before the deadline can still arrive.
  deadline_ = setup_.clock.NowMs() + time / 1ms;
  Pause(time + timing::kClockSlack, next);
}

}  // namespace velmora::house
