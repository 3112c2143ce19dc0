/*
 * Moves chips between wallets in `accounts` and per-match rows in `stakes`, and updates the
 * statistics that follow from play. Calls that touch several rows run in one transaction, also
 * when one uses another, so a throw undoes all of it. In a stake row, an `arrival` above 0 marks a
 * match entered and not left, and `result` sums the wins and losses there. The row outlives the
 * stay, so that the result can still be read.
 */
#include "house/chips/Ledger.h"

#include <stdexcept>

namespace velmora::house {
namespace {

void RequireAmount(int64_t amount) {
  if (amount < 0) throw std::invalid_argument("An amount of chips is negative.");
}

}  // namespace

Ledger::Ledger(Database& database) : database_(database) {
  Atomically([&] {
    // The refund comes before the stakes are zeroed, as it is summed from them: a wallet of 300
    // with stakes of 200 and 50 becomes 550. Accounts without a stake must be left out, because a
    // sum over no rows is NULL. `result` stays, so it survives a restart.
    database_.Run(R"(UPDATE accounts SET chips = chips + (SELECT sum(chips) FROM stakes WHERE user_id = accounts.id)
                     WHERE id IN (SELECT user_id FROM stakes WHERE chips > 0))");
    database_.Run("UPDATE stakes SET chips = 0, arrival = 0 WHERE chips > 0 OR arrival > 0");
  });
}

int64_t Ledger::Wallet(const std::string& userId) const {
  return database_.Number("SELECT chips FROM accounts WHERE id = ?", userId);
}

void Ledger::SetWallet(const std::string& userId, int64_t chips) {
  database_.Run("UPDATE accounts SET chips = ? WHERE id = ?", chips, userId);
}

void Ledger::Credit(const std::string& userId, int64_t amount) {
  RequireAmount(amount);
  if (database_.Run("UPDATE accounts SET chips = chips + ? WHERE id = ?", amount, userId) == 0) {
    throw std::invalid_argument("Chips for an unknown account.");
  }
}

// One statement both tests and takes, so the wallet cannot go below 0. An unknown account changes
// no row either and also reads as not covered.
bool Ledger::Spend(const std::string& userId, int64_t amount) {
  RequireAmount(amount);
  return database_.Run("UPDATE accounts SET chips = chips - ? WHERE id = ? AND chips >= ?", amount, userId, amount) > 0;
}

bool Ledger::Donate(const std::string& donorId, const std::string& receiverId, int64_t amount) {
  bool covered = false;
  Atomically([&] {
    covered = Spend(donorId, amount);
    if (!covered) return;
    // An unknown receiver throws here, which gives the donor the chips back.
    Credit(receiverId, amount);
    database_.Run("UPDATE accounts SET chips_donated = chips_donated + ? WHERE id = ?", amount, donorId);
    database_.Run("UPDATE accounts SET chips_received = chips_received + ? WHERE id = ?", amount, receiverId);
  });
  return covered;
}

// Clears the user's rows that were left and hold no chips. Having left A with result 50, B with
// -20 and then C with 0, a player entering D loses A and C and keeps B. The row of the match being
// entered goes too, so its result starts again from 0. `IS NOT` matters when no row has a result:
// the subquery is then NULL, and `!=` would match nothing.
void Ledger::Enter(const std::string& matchId, const std::string& userId) {
  Atomically([&] {
    // The latest result is kept: a player who switches tables and leaves without playing still asks for it.
    database_.Run(R"(DELETE FROM stakes WHERE user_id = ? AND arrival = 0 AND chips = 0 AND (match_id = ? OR
                       rowid IS NOT (SELECT max(rowid) FROM stakes WHERE user_id = ? AND result != 0)))",
                  userId, matchId, userId);
    // The highest arrival marks the last match: beside 1 and 2 this one gets 3, and leaving it
    // makes 2 the last again.
    const int64_t arrival = database_.Number("SELECT max(arrival) FROM stakes WHERE user_id = ?", userId) + 1;
    // Adds nothing, but creates the row that the next update needs.
    ChangeStake(matchId, userId, 0);
    database_.Run("UPDATE stakes SET arrival = ? WHERE user_id = ? AND match_id = ?", arrival, userId, matchId);
  });
}

void Ledger::Leave(const std::string& matchId, const std::string& userId) {
  database_.Run("UPDATE stakes SET arrival = 0 WHERE user_id = ? AND match_id = ?", userId, matchId);
}

int64_t Ledger::Staked(const std::string& matchId, const std::string& userId) const {
  return database_.Number("SELECT chips FROM stakes WHERE user_id = ? AND match_id = ?", userId, matchId);
}

bool Ledger::Stake(const std::string& matchId, const std::string& userId, int64_t amount) {
  bool covered = false;
  Atomically([&] {
    covered = Spend(userId, amount);
    if (covered) ChangeStake(matchId, userId, amount);
  });
  return covered;
}

void Ledger::Unstake(const std::string& matchId, const std::string& userId, int64_t amount) {
  Atomically([&] {
    // Credit also rejects a negative amount, which would otherwise raise the stake below.
    Credit(userId, amount);
    ChangeStake(matchId, userId, -amount);
  });
}

void Ledger::SettleHand(const std::string& matchId, const std::vector<Outcome>& outcomes) {
  Atomically([&] {
    for (const auto& [userId, delta, potWon] : outcomes) {
      // Putting in 100 and taking 250 gives a delta of 150 and a pot of 250: the stake and
      // `chips_won` grow by 150, and `highest_pot` is at least 250. Taking back just the 100 still
      // counts as a hand won.
      ChangeStake(matchId, userId, delta, delta);
      database_.Run(R"(UPDATE accounts SET hands_played = hands_played + 1, hands_won = hands_won + ?,
                                           chips_won = chips_won + max(?, 0), chips_lost = chips_lost - min(?, 0),
                                           highest_pot = max(highest_pot, ?) WHERE id = ?)",
                    potWon > 0, delta, delta, potWon, userId);
    }
  });
}

void Ledger::StartBattle(const std::string& matchId, const std::vector<std::string>& userIds, int64_t commission) {
  RequireAmount(commission);
  Atomically([&] {
    for (const std::string& userId : userIds) {
      // The commission is credited to no wallet. It counts in the result, so each player starts
      // the battle that much down.
      ChangeStake(matchId, userId, -commission, -commission);
      database_.Run("UPDATE accounts SET battles_played = battles_played + 1 WHERE id = ?", userId);
    }
  });
}

void Ledger::SettleBattleRound(const std::string& matchId, const std::vector<Outcome>& outcomes) {
  Atomically([&] {
    for (const auto& [userId, delta, potWon] : outcomes) {
      // The delta must come first. With 250 left of each of four stakes, the last winner has a
      // delta of 750 and a pot of 1000: the stake rises to 1000, then pays out to 0. Paying first
      // would take more than it holds.
      ChangeStake(matchId, userId, delta, delta);
      Unstake(matchId, userId, potWon);
      database_.Run("UPDATE accounts SET battle_chips_won = battle_chips_won + ? WHERE id = ?", potWon, userId);
      database_.Run(R"(UPDATE clubs SET battle_chips_won = battle_chips_won + ?
                       WHERE id = (SELECT club_id FROM admitted_members WHERE user_id = ?))",
                    potWon, userId);
    }
  });
}

int64_t Ledger::Result(const std::string& matchId, const std::string& userId) const {
  return database_.Number("SELECT result FROM stakes WHERE user_id = ? AND match_id = ?", userId, matchId);
}

// `by` and `result` are separate because staking and unstaking move chips without winning or
// losing them.
void Ledger::ChangeStake(const std::string& matchId, const std::string& userId, int64_t by, int64_t result) {
  database_.Run("INSERT OR IGNORE INTO stakes (user_id, match_id) VALUES (?, ?)", userId, matchId);
  database_.Run("UPDATE stakes SET chips = chips + ?, result = result + ? WHERE user_id = ? AND match_id = ?", by,
                result, userId, matchId);
}

}  // namespace velmora::house
