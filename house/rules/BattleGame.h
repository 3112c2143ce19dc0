#pragma once

#include <array>
#include <functional>

#include "common/battle/TableJoinData.h"
#include "house/rules/BattleHand.h"
#include "house/rules/Contender.h"
#include "house/rules/Random.h"
#include "house/rules/Room.h"
#include "platform/engine/Clock.h"

namespace velmora::house {

/// One battle, from the wait for four players to the last pot. Everybody pays a quarter of the bet into each round's
/// pot, and the best three cards take it.
class BattleGame {
 public:
  struct Setup {
    Room& room;
    int64_t bet;
    Clock& clock;
    Random& random;
    /// From here on the bets are lost by leaving.
    std::function<void()> onDeal;
    /// What each of the four paid and won in the round, those who have left included.
    std::function<void(const std::vector<Contender>&)> onRoundOver;
    std::function<void()> onOver;
  };

  explicit BattleGame(Setup setup) : setup_(std::move(setup)) {}

  bool IsDealt() const { return phase_ > Phase::Ready; }
  bool IsOver() const { return phase_ == Phase::Over; }

  /// Before the deal: starts the countdown when the table is full, and stops it when it no longer is.
  void SeatsChanged();
  void Handle(const Player& player, int opcode, const std::string& body);
  /// The player is about to leave, and gives up the pots that are still to be played for.
  void Withdraw(const Player& player);
  /// Plays what is left of a dealt battle at once.
  void PlayOut();
  /// Fills in the players, the phase and as much of the cards as the viewer may see.
  void Describe(const Player& viewer, Battle::TableJoinData& snapshot) const;

 private:
  enum class Phase { Waiting, Ready, Arranging, Turn, Showing, Paying, Over };
  using Step = void (BattleGame::*)();

  void CollectBets();
  void Deal();
  void StartRound();
  /// Closes the turn of that seat, and opens the next.
  void PassTurn(int lastSeat);
  /// A house player's turn, a missed one, or one of the last round.
  void PlayByHouse();
  void Play(const Player& player, const Cards& cards);
  void FinishRound();

  Contender& At(int seat);

  void SendCards(const Player& player) const;
  Battle::BattleTurnData TurnData() const;
  /// What everybody may see of that seat; nothing before its turn.
  Battle::BattleCardsUpdatedData PlayedBy(int seat) const;
  Battle::PotMap Pots() const;
  Battle::TRoundOverData RoundOverData() const;
  Battle::TGameOverData GameOverData() const;

  void Pause(Duration time, Step next);
  /// A pause that the client is told the end of.
  void CountDown(Duration time, Step next);

  Setup setup_;
  Room& room_ = setup_.room;
  Phase phase_ = Phase::Waiting;
  int round_ = 0;  ///< Being played; while a pot is being paid, the one that follows.
  std::string dealerId_;
  std::vector<Contender> contenders_;  ///< In this round's order of play, with the cards played in it.
  std::array<BattleHand, Battle::kSeatCount> hands_;
  int lastSeat_ = kNoSeat;
  int seatOnTurn_ = kNoSeat;
  Battle::PotWinnerData winners_;  ///< Of the last round.
  int64_t deadline_ = 0;
  Step next_ = nullptr;
  Subscription timer_;
};

}  // namespace velmora::house
