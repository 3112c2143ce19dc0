/*
 * Keeps the rules of one three-card hand: what may be bet, who is next and when the betting ends.
 * Play checks a move against Options, books it through Bet or Pack, and then ends the hand or
 * calls SeekTurn. A side show takes the turn away in AskSideShow and gives it back in EndSideShow.
 * Nearly every price derives from stake_, which never falls.
 */
#include "house/rules/ThreeCardRound.h"

#include <algorithm>

namespace velmora::house {

ThreeCardRound::ThreeCardRound(std::vector<Contender> contenders, TableInfoModel table, GameMode mode, Deck deck)
    : Round(std::move(contenders)), table_(std::move(table)), mode_(mode), stake_(table_.boot_amount) {
  for (Contender& player : contenders_) {
    Pay(player, table_.boot_amount);
    player.cards = deck.Draw(3);
  }
  // Turned up from the same deck after the deal, so these cards are in nobody's hand.
  if (mode == GameMode::JOKER) jokers_ = deck.Draw(1);
  if (mode == GameMode::REVOLVING_JOKER) jokers_ = deck.Draw(3);
  turn_ = 0;
}

ThreeCardHand ThreeCardRound::HandOf(int seat) const {
  // Ranked afresh on each call, because the revolving jokers may have changed since the last one.
  return RankThreeCards(At(seat).cards, WildRanksOf(mode_, jokers_));
}

ThreeCardOptions ThreeCardRound::Options() const {
  const Contender& player = *OnTurn();
  const int64_t bet = player.seen ? 2 * stake_ : stake_;
  const bool noLimit = table_.max_bet_amount == 0;
  // The limit binds the stake, so that a blind raise cannot push a seen player's bet beyond it.
  const bool mayRaise = ActorCount() > 1 && (noLimit || 4 * stake_ <= table_.max_bet_amount);

  ThreeCardOptions options{.bet = bet};
  options.canBet = player.chips >= bet;
  options.canAllIn = player.chips <= bet || (noLimit && mayRaise);
  options.canShow = options.canBet && LiveCount() == 2;
  // Needs more chips than the bet, so the asker still has some left after paying.
  options.canSideShow = player.seen && player.chips > bet && LiveCount() > 2 &&
                        std::ranges::any_of(contenders_, [this](const auto& other) { return CanBeAsked(other); });

  // The client's free raise reaches only nine tenths of the maximum, which must still be a legal raise.
  const bool freeRaise = table_.table_type == TableType::POKER_PATTI;
  // With 1,000 chips a free raise reaches 900, so it is offered at a bet of 450 but not at 500.
  if (mayRaise && (freeRaise ? player.chips / 10 * 9 : player.chips) >= 2 * bet) {
    options.minRaise = 2 * bet;
    options.maxRaise = freeRaise ? player.chips : 2 * bet;
  }
  return options;
}

bool ThreeCardRound::MustSee() const {
  // A blind limit of 0 means none. With a limit of 4, the cards must be seen on the turn after the
  // fourth blind bet.
  return table_.blind_limit > 0 && !OnTurn()->seen && OnTurn()->blindBets >= table_.blind_limit;
}

bool ThreeCardRound::Allows(Action action, int64_t amount) const {
  const ThreeCardOptions options = Options();
  // Without the first test, an amount of 0 would pass as a raise when raising is off and both
  // bounds are 0.
  const bool isRaise = options.minRaise > 0 && amount >= options.minRaise && amount <= options.maxRaise;
  switch (action) {
    case Action::FOLD: return amount == 0;
    case Action::CHAAL: return options.canBet && amount == options.bet;
    case Action::RAISE: return isRaise;
    case Action::SHOW:  // The client sends whatever stake is dialled on the bar.
      return options.canShow && (amount == options.bet || isRaise);
    case Action::ALLIN: return options.canAllIn && amount == OnTurn()->chips;
    default: return false;
  }
}

std::optional<Move<PPTurnActions>> ThreeCardRound::Play(Action action, int64_t amount) {
  if (!Allows(action, amount)) return std::nullopt;
  Contender& player = contenders_[*turn_];
  if (action == Action::FOLD) {
    Pack(player);
  } else {
    Bet(player, amount);
  }
  if (action == Action::SHOW) {
    // From here on Strength counts ties against this player, so it is set before the hand ends.
    showAsker_ = player.seat;
    End();
  } else {
    SeekTurn(*turn_ + 1);
  }
  // A bet that leaves the player all in is reported as ALLIN, whichever action was asked for.
  return Move<Action>{player.seat, player.state == PlayerState::ALL_IN ? Action::ALLIN : action, amount};
}

void ThreeCardRound::Bet(Contender& player, int64_t amount) {
  Pay(player, amount);
  // Seen bets count half, rounded up: 201 makes a stake of 101. A short all-in of 150 from a seen
  // player gives 75, and the maximum keeps a stake of 100 in place.
  stake_ = std::max(stake_, player.seen ? (amount + 1) / 2 : amount);
  if (!player.seen) ++player.blindBets;
  player.mustAct = false;
  if (player.state != PlayerState::ALL_IN) return;
  // An all-in must be answered by everyone who has paid less; SeekTurn skips those who can no
  // longer act.
  for (Contender& other : contenders_) other.mustAct = other.mustAct || other.paid < player.paid;
}

bool ThreeCardRound::CanBeAsked(const Contender& player) const {
  return &player != OnTurn() && player.CanAct() && player.seen;
}

bool ThreeCardRound::AskSideShow(int seat) {
  // The seat comes from a request and may not be in this hand, so it is searched for and an
  // unknown one is refused.
  const auto asked = std::ranges::find(contenders_, seat, &Contender::seat);
  const ThreeCardOptions options = Options();
  if (!options.canSideShow || asked == contenders_.end() || !CanBeAsked(*asked)) return false;
  Bet(contenders_[*turn_], options.bet);
  sideShow_ = SideShow{OnTurn()->seat, seat};
  turn_.reset();
  return true;
}

int ThreeCardRound::SideShowLoser() const {
  const auto [asker, asked] = *sideShow_;
  // On equal hands the asker loses.
  return Strength(At(asker)) > Strength(At(asked)) ? asked : asker;
}

void ThreeCardRound::EndSideShow(bool accepted) {
  // The loser packs before the side show is cleared, since SideShowLoser reads it. The turn then
  // goes on from the asker's place, whoever won.
  if (accepted) Pack(contenders_[IndexOf(SideShowLoser())]);
  const int next = IndexOf(sideShow_->asker) + 1;
  sideShow_.reset();
  SeekTurn(next);
}

void ThreeCardRound::SeekTurn(int from) {
  const bool potFull = table_.pot_limit > 0 && Pot() >= table_.pot_limit;
  const bool allInUnanswered = FirstFrom(0, [](const Contender& p) { return p.CanAct() && p.mustAct; }).has_value();
  // One live player or a full pot ends the betting even if an all-in is unanswered. Otherwise a
  // lone player who can act still gets a turn while an answer is owed.
  if (LiveCount() == 1 || potFull || (ActorCount() < 2 && !allInUnanswered)) return End();
  turn_ = FirstFrom(from, [](const Contender& player) { return player.CanAct(); });
}

void ThreeCardRound::Pack(Contender& player) {
  Round::Pack(player);
  // The base class packs first, so LiveCount no longer includes this player. When only one is left
  // the hand is decided, and the jokers stay as they are.
  if (mode_ == GameMode::REVOLVING_JOKER && LiveCount() > 1) jokers_ = player.cards;
}

int ThreeCardRound::Strength(const Contender& player) const {
  const int value = HandOf(player.seat).value;
  // Doubled to make room for the half step by which a tie goes against whoever asked for the show.
  return 2 * (mode_ == GameMode::MUFLIS ? -value : value) - (showAsker_ == player.seat ? 1 : 0);
}

}  // namespace velmora::house
