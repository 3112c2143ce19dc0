#pragma once

#include "common/table/TableInfoModel.h"
#include "common/table/TurnData.h"
#include "house/rules/Deck.h"
#include "house/rules/Round.h"
#include "house/rules/ThreeCardRanker.h"

namespace velmora::house {

/// What the player on turn may do at a three-card table.
struct ThreeCardOptions {
  int64_t bet = 0;       ///< The price of staying in, of a show and of a side show.
  int64_t minRaise = 0;  ///< Both 0 when there is no raising.
  int64_t maxRaise = 0;
  bool canBet = false;
  bool canAllIn = false;
  bool canShow = false;
  bool canSideShow = false;
  bool operator==(const ThreeCardOptions&) const = default;
};

/// One hand of Teen Patti, of a variation, or of Poker Patti, which differs only in its free raise.
class ThreeCardRound : public Round {
 public:
  using Action = PPTurnActions;

  struct SideShow {
    int asker = 0;
    int asked = 0;
  };

  /// Takes the boots, deals three cards to each in turn, and then turns up the mode's jokers.
  ThreeCardRound(std::vector<Contender> contenders, TableInfoModel table, GameMode mode, Deck deck);

  /// The cards turned up as jokers.
  const Cards& Jokers() const { return jokers_; }
  /// A player's hand with the jokers as they stand.
  ThreeCardHand HandOf(int seat) const;

  /// Only while somebody is on turn, as are `MustSee`, `Play` and `AskSideShow`.
  ThreeCardOptions Options() const;
  /// The player on turn has used up the blind turns.
  bool MustSee() const;
  void See(int seat) { contenders_[IndexOf(seat)].seen = true; }
  /// Plays the turn. An action or amount that is not on offer changes nothing and gives no move.
  std::optional<Move<Action>> Play(Action action, int64_t amount);

  /// Pays the bet and challenges a player. Nobody is on turn until `EndSideShow`.
  bool AskSideShow(int seat);
  const std::optional<SideShow>& PendingSideShow() const { return sideShow_; }
  /// Who would lose the pending side show.
  int SideShowLoser() const;
  /// Packs the loser if the challenge was accepted, and passes the turn on.
  void EndSideShow(bool accepted);

 private:
  void SeekTurn(int from) override;
  void Pack(Contender& player) override;
  int Strength(const Contender& player) const override;

  bool Allows(Action action, int64_t amount) const;
  bool CanBeAsked(const Contender& player) const;
  void Bet(Contender& player, int64_t amount);

  TableInfoModel table_;
  GameMode mode_;
  Cards jokers_;
  int64_t stake_;  ///< What a blind player pays; one who has seen pays double.
  std::optional<SideShow> sideShow_;
  std::optional<int> showAsker_;
};

}  // namespace velmora::house
