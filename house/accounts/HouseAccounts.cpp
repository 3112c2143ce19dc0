/*
 * Gives the house its own players and picks them for seats. The constructor creates them only when
 * the database has none, with chips credited through the ledger and statistics written straight to
 * the table. `Pick` later narrows them down by the caller's condition, prefers the idle and makes
 * sure that the chosen one can pay.
 */
#include "house/accounts/HouseAccounts.h"

#include <fmt/core.h>

namespace velmora::house {
namespace {

constexpr const char* kNames[] = {"Aarav",  "Priya",  "Rohan",   "Ananya",  "Vikram", "Meera",  "Kabir",  "Diya",
                                  "Arjun",  "Kavya",  "Ishaan",  "Saanvi",  "Rahul",  "Neha",   "Farhan", "Zoya",
                                  "Aditya", "Pooja",  "Karthik", "Lakshmi", "Dev",    "Simran", "Manav",  "Tara",
                                  "Nikhil", "Ishita", "Harjit",  "Nandini", "Sameer", "Riya",   "Yash",   "Shreya",
                                  "Imran",  "Aisha",  "Pranav",  "Gayatri", "Joseph", "Anjali", "Tenzin", "Mallika"};
constexpr int kAvatarCount = 16;
constexpr int kVipEvery = 3;
/// A poor player gets this many times what is needed, so that top-ups are rare.
constexpr int kTopUpFactor = 5;

// Invents statistics that agree with each other: 1,000 hands at 30 percent are 300 won, and a draw
// of 40 then makes 1,200,000 chips won. None of this touches the wallet.
void InventPast(Database& database, const std::string& id, Random& random) {
  const int64_t hands = random.Between(40, 1'500);
  const int64_t won = hands * random.Between(18, 36) / 100;
  const int64_t battles = random.Between(2, 60);
  const int64_t winnings = won * random.Between(15, 60) * 100;
  const int64_t losses = (hands - won) * random.Between(5, 18) * 100;
  const int64_t highestPot = random.Between(80, 900) * 100;
  const int64_t battleWinnings = battles * random.Between(2, 12) * 250;
  // A short past can win less in total than the highest pot drawn, hence the cap.
  database.Run(
      R"(UPDATE accounts SET hands_played = ?, hands_won = ?, battles_played = ?, chips_won = ?, chips_lost = ?,
                                      highest_pot = ?, battle_chips_won = ? WHERE id = ?)",
      hands, won, battles, winnings, losses, std::min(highestPot, winnings), battleWinnings, id);
}

}  // namespace

HouseAccounts::HouseAccounts(Database& database, Accounts& accounts, Ledger& ledger, Random& random)
    : accounts_(accounts), ledger_(ledger), random_(random) {
  // Players from an earlier start stay as they are, so a name added to `kNames` later gets no
  // account in an existing database.
  if (!All().empty()) return;
  // A source of its own, so that a seed gives the same deals at the first start as at any other.
  Random past(1);
  database.Atomically([&] {
    for (int i = 0; const char* name : kNames) {
      const std::string id = accounts.Create(Origin::House, name).id;
      accounts.SetProfile(id, name, fmt::format("avatar_{}", i % kAvatarCount + 1));
      accounts.SetVip(id, i % kVipEvery == 0);
      const int64_t wealth = past.Between(5, 36);
      // Squaring spreads the wealth: a draw of 10 gives 100,000 chips and one of 30 gives 900,000.
      // The second term blurs the round sums.
      ledger.Credit(id, wealth * wealth * 1'000 + past.Between(0, 199) * 50);
      InventPast(database, id, past);
      ++i;
    }
  });
}

std::optional<Account> HouseAccounts::Pick(int64_t chips, const std::function<bool(const Account&)>& suits) {
  std::vector<Account> players = All();
  std::erase_if(players, std::not_fn(suits));
  if (players.empty()) return std::nullopt;
  const auto isBusy = [](const Account& player) { return !player.lastMatchId.empty(); };
  // When everybody is busy the list stays whole, since erasing them all would leave nobody to
  // pick.
  if (!std::ranges::all_of(players, isBusy)) std::erase_if(players, isBusy);

  Account player = random_.Pick(players);
  if (player.chips < chips) {
    // The credit comes on top of the wallet: a player with 200 chips who needs 1,000 ends up with
    // 5,200. The snapshot is then brought up to date, because crediting does not change it.
    ledger_.Credit(player.id, chips * kTopUpFactor);
    player.chips = ledger_.Wallet(player.id);
  }
  return player;
}

}  // namespace velmora::house
