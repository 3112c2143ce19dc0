/*
 * Turns a join text that names a bet into a match id: the battle the user is still in, else one at
 * that bet with room, else a new table. The look-up procedure runs the same search but opens
 * nothing. The admission check comes before a table is opened, and each table is handed the same
 * check.
 */
#include "house/battle/Battles.h"

#include "common/RPCConfig.h"
#include "house/Prices.h"
#include "house/tables/ErrorText.h"

namespace velmora::house {

// With four rounds, a bet of 1000 gives parts of 250, while 1002 would leave 2 chips that no round
// takes.
static_assert(std::ranges::all_of(kBattleBets, [](int64_t bet) { return bet > 0 && bet % Battle::kRoundCount == 0; }),
              "A bet is paid into the pots in equal parts.");

Battles::Battles(Services& services) : services_(services) {
  services.matches.AddResolver(std::bind_front(&Battles::Resolve, this));
  services.procedures.Add(RPCConfig::GetActiveBattles, this, &Battles::LookUp);
}

std::optional<std::string> Battles::Resolve(const Account& user, const std::string& text) {
  const auto request = TryFromJson<BattleJoinModel>(text);
  if (!request) return std::nullopt;
  const int64_t bet = request->bet_amount;
  if (request->table_type != TableType::NORMAL || std::ranges::count(kBattleBets, bet) == 0) {
    throw Refusal("There is no battle at that bet.");
  }
  // Returns before the check below, because Admit refuses anyone in a running battle and would bar
  // their way back to it.
  if (const BattleTable* battle = FindFor(user, bet)) return battle->Id();
  // Before the table opens, so that a refusal leaves none behind.
  Admit(user, bet);
  return open_
      .Add(std::make_unique<BattleTable>(services_, open_.NewShortId(), bet, std::bind_front(&Battles::Admit, this),
                                         [this](const BattleTable& battle) { open_.Discard(battle); }))
      .Id();
}

BattleMatchModel Battles::LookUp(const Account& caller, const BattleJoinModel& request) {
  const BattleTable* battle = FindFor(caller, request.bet_amount);
  if (!battle) throw Refusal("Match not found", Refusal::kNotFound);
  return {battle->Id(), true, battle->Info().total_sitting, battle->Label()};
}

BattleTable* Battles::FindFor(const Account& user, int64_t bet) const {
  if (BattleTable* running = FindRunning(user)) return running;
  return open_.Find(
      [&](const BattleTable& battle) { return battle.Info().bet_amount == bet && battle.TakesPersons(); });
}

BattleTable* Battles::FindRunning(const Account& user) const {
  // A finished battle that is not yet discarded does not keep its players from the next one.
  return open_.Find([&](const BattleTable& battle) { return !battle.IsOver() && battle.Holds(user.id); });
}

// Must run before the user is seated, or the second check would find the very battle being
// entered.
void Battles::Admit(const Account& user, int64_t bet) const {
  if (!services_.clubs.ClubOf(user.id)) throw Refusal("Only club members can battle.", Refusal::kForbidden);
  if (FindRunning(user)) throw Refusal("You are in another battle.", Refusal::kForbidden);
  if (!Battle::CanAfford(user.chips, bet)) throw Refusal(ErrorText(MatchErrorCodes::INSUFFICIENT_COINS));
}

}  // namespace velmora::house
