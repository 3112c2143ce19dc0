#pragma once

#include <optional>
#include <vector>

#include "house/rules/Contender.h"
#include "house/rules/Pots.h"

namespace velmora::house {

/// A turn that was played.
template <class Action>
struct Move {
  int seat = 0;
  Action action{};
  int64_t amount = 0;
};

/// The betting of one hand, with no notion of time or messages. Players are known by their seats.
class Round {
 public:
  virtual ~Round() = default;

  /// In playing order, the dealer last.
  const std::vector<Contender>& Contenders() const { return contenders_; }
  const Contender& At(int seat) const { return contenders_[IndexOf(seat)]; }
  /// Null when nobody is to act.
  const Contender* OnTurn() const { return turn_ ? &contenders_[*turn_] : nullptr; }
  int64_t Pot() const;
  int LiveCount() const;
  bool IsOver() const { return over_; }
  /// The hand ended with two or more left, whose cards are shown.
  bool IsShowdown() const { return over_ && LiveCount() > 1; }

  void AddChips(int seat, int64_t amount) { contenders_[IndexOf(seat)].chips += amount; }
  /// Packs a player who leaves, on turn or not. Nothing changes once the hand is over.
  void Withdraw(int seat);
  /// Pays the winners. To be called once, when the hand is over.
  Payout PayOut();

 protected:
  /// Takes two or more players in playing order, each with more chips than the boot.
  explicit Round(std::vector<Contender> contenders) : contenders_(std::move(contenders)) {}

  /// Gives the turn to whoever is next from that index on, or ends the betting.
  virtual void SeekTurn(int from) = 0;
  virtual void Pack(Contender& player) { player.state = PlayerState::PACKED; }
  /// Greater wins.
  virtual int Strength(const Contender& player) const = 0;

  int IndexOf(int seat) const;
  int ActorCount() const;
  /// The first player from that index on, going round the table, who passes the test.
  std::optional<int> FirstFrom(int from, bool (*test)(const Contender&)) const;
  static void Pay(Contender& player, int64_t amount);
  void End();

  std::vector<Contender> contenders_;
  std::optional<int> turn_;

 private:
  bool over_ = false;
};

}  // namespace velmora::house
