#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "house/storage/Database.h"

namespace velmora::house {

/// What one hand, or one round of a battle, did to one player.
struct Outcome {
  std::string userId;
  int64_t delta = 0;   ///< Chips taken from the pots less chips put in.
  int64_t potWon = 0;  ///< Chips taken from the pots; above 0, the hand counts as won.
};

/// Every chip in the house: in a player's wallet, or staked at a match. Each call is one transaction. A negative
/// amount, or taking more from a stake than it holds, is a fault of the caller: it throws and changes nothing.
class Ledger {
 public:
  /// Gives back whatever was still staked when the house last stopped.
  explicit Ledger(Database& database);

  /// Makes several calls one transaction.
  void Atomically(const std::function<void()>& work) { database_.Atomically(work); }

  int64_t Wallet(const std::string& userId) const;
  void SetWallet(const std::string& userId, int64_t chips);
  void Credit(const std::string& userId, int64_t amount);
  /// False if the wallet does not cover it.
  [[nodiscard]] bool Spend(const std::string& userId, int64_t amount);
  /// Wallet to wallet, counted as a donation on both sides. False if the donor's does not cover it.
  [[nodiscard]] bool Donate(const std::string& donorId, const std::string& receiverId, int64_t amount);

  /// Makes this the account's last match, until it is left or another is entered.
  void Enter(const std::string& matchId, const std::string& userId);
  /// Moves no chips: bets in a running hand stay staked until they are settled.
  void Leave(const std::string& matchId, const std::string& userId);

  int64_t Staked(const std::string& matchId, const std::string& userId) const;
  /// Wallet to stake. False if the wallet does not cover it.
  [[nodiscard]] bool Stake(const std::string& matchId, const std::string& userId, int64_t amount);
  /// Stake to wallet.
  void Unstake(const std::string& matchId, const std::string& userId, int64_t amount);

  /// Applies a hand to the stakes and to the players' statistics.
  void SettleHand(const std::string& matchId, const std::vector<Outcome>& outcomes);
  /// Takes the commission from each player's stake, and counts the battle as played.
  void StartBattle(const std::string& matchId, const std::vector<std::string>& userIds, int64_t commission);
  /// Applies a round to the stakes. `potWon` goes on to the wallet, and to the battle score of the player and the club.
  void SettleBattleRound(const std::string& matchId, const std::vector<Outcome>& outcomes);
  /// The sum of the player's deltas at that match, which is remembered until the player enters it anew, or enters
  /// another while having a later result.
  int64_t Result(const std::string& matchId, const std::string& userId) const;

 private:
  void ChangeStake(const std::string& matchId, const std::string& userId, int64_t by, int64_t result = 0);

  Database& database_;
};

}  // namespace velmora::house
