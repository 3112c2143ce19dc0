/*
 * Keeps the pool of open tables and answers the procedures that search them, open one, offer a
 * switch or report a result. Create and FindSwitch both get new tables through Open, which prefers
 * an empty table of the same kind. Each new table carries two callbacks into this object, one to
 * ask Admit about a person and one to leave the pool when it closes. Jackpot news from the shared
 * mini games goes out to the people at all of these tables.
 */
#include "house/tables/Tables.h"

#include <algorithm>
#include <set>

#include "common/RPCConfig.h"
#include "common/ServerNotificationCode.h"
#include "house/tables/ErrorText.h"
#include "house/tables/Table.h"
#include "house/tables/TableTemplates.h"
#include "platform/engine/Text.h"

namespace velmora::house {
namespace {

// The VIP stakes share one level, so only the boot tells Pearl from Ruby.
bool IsSameKind(const TableInfoModel& a, const TableInfoModel& b) {
  return a.table_type == b.table_type && a.table_level == b.table_level && a.boot_amount == b.boot_amount;
}

MatchModel Row(const std::string& id, const TableInfoModel& info) {
  return {id, true, info.total_sitting, ToJson(LabelOf(info))};
}

template <class Test>
const TableInfoModel& FirstTemplate(Test test) {
  const auto found = std::ranges::find_if(TableTemplates(), test);
  if (found == TableTemplates().end()) throw Refusal("Match not found", Refusal::kNotFound);
  return found->info;
}

}  // namespace

Tables::Tables(Services& services)
    : services_(services),
      jackpots_(miniGames_.OnJackpot.Subscribe([this](const JackpotWinNotification& news) { AnnounceJackpot(news); })) {
  services.procedures.Add(RPCConfig::GetGameTable, this, &Tables::Search);
  services.procedures.Add(RPCConfig::CreateGameTable, this, &Tables::Create);
  services.procedures.Add(RPCConfig::GetSwitchTables, this, &Tables::FindSwitch);
  services.procedures.Add(RPCConfig::GetLastMatchAmount, this, &Tables::LastAmount);
}

// Defined here because the header only declares Table, and destroying the pool needs the complete
// type.
Tables::~Tables() = default;

SearchMatchDataRPCReturn Tables::Search(const Account&, const SearchGameTables& search) {
  // A short id is what a friend has read out, so it is looked for among the tables of every kind.
  const auto isWanted = [&](const TableInfoModel& info) {
    return search.filter_on ? info.s_match_id == Trim(search.table_id)
                            : info.table_type == search.table_type && info.vip == search.vip;
  };
  SearchMatchDataRPCReturn reply;
  for (const auto& table : open_) {
    // Tables without a person are left out. Their kind still shows as a template row, and opening
    // that row leads back to the waiting table.
    if (table->HasPersons() && isWanted(table->Info())) reply.live_matches.push_back(Row(table->Id(), table->Info()));
  }
  for (const auto& [id, info] : TableTemplates()) {
    if (!search.filter_on && isWanted(info)) reply.dummy_matches.push_back(Row(id, info));
  }
  // Only live tables count, so template rows and MATCH_NOT_FOUND can arrive in the same reply.
  if (reply.live_matches.empty()) reply.error_code = MatchErrorCodes::MATCH_NOT_FOUND;
  reply.message = ErrorText(reply.error_code);
  return reply;
}

MatchId Tables::Create(const Account&, const MatchId& request) {
  return {Open(FirstTemplate([&](const TableTemplate& kind) { return kind.id == request.match_id; })).Id()};
}

SwitchTableReturn Tables::FindSwitch(const Account& caller, const SwitchTableCall& call) {
  // This cheapest kind is only the fallback. If the old table is still open, its own stakes
  // replace it below.
  TableInfoModel wanted = FirstTemplate(
      [&](const TableTemplate& kind) { return kind.info.table_type == call.table_type && kind.info.vip == call.vip; });
  for (const auto& table : open_) {
    if (table->Id() == call.old_match_id) wanted = table->Info();
  }
  std::vector<std::string> ids;
  for (const auto& table : open_) {
    const TableInfoModel info = table->Info();
    const bool hasRoom = info.total_sitting < info.max_players;
    if (IsSameKind(info, wanted) && hasRoom && table->HasPersons() && !table->Holds(caller.id)) {
      ids.push_back(table->Id());
    }
  }
  // The reply thus holds at least one id, even when every similar table is full or already holds
  // the caller.
  if (ids.empty()) ids.push_back(Open(wanted).Id());
  return {ids};
}

LastMatchData Tables::LastAmount(const Account& caller, const LastMatchRequest& request) {
  if (request.userid != caller.id) throw Refusal("That is another player's result.", Refusal::kForbidden);
  int64_t amount = services_.ledger.Result(request.matchid, caller.id);
  // Whatever is still staked after leaving was bet in a hand that goes on, and is lost.
  if (!services_.matches.IsPresent(request.matchid, caller.id)) {
    // A result of 300 with 200 still staked is reported as 100.
    amount -= services_.ledger.Staked(request.matchid, caller.id);
  }
  return {amount};
}

Table& Tables::Open(TableInfoModel info) {
  Table* found = open_.Find([&](const Table& table) { return !table.HasPersons() && IsSameKind(table.Info(), info); });
  if (!found) {
    // The copied info still carries a template's name or, after a switch, the old table's short
    // id.
    info.s_match_id = open_.NewShortId();
    Table::Owner owner{[this](const Account& user) { Admit(user); },
                       [this](const Table& table) { open_.Discard(table); }};
    found = &open_.Add(std::make_unique<Table>(services_, miniGames_, std::move(info), std::move(owner)));
  }
  // A reused table has already spent part of its waiting time, so it is given the full time again.
  found->ExpectPerson();
  return *found;
}

void Tables::Admit(const Account& user) {
  int attended = 0;
  // Seats are released only after the loop, since a release can close a table and so remove it
  // from the pool being walked. It also comes after the limit check, so a refused person keeps the
  // dropped seat.
  std::vector<Table*> abandoned;
  for (const auto& table : open_) {
    if (table->IsDropped(user.id)) {
      abandoned.push_back(table.get());
    } else if (table->Holds(user.id)) {
      ++attended;
    }
  }
  // The new table is not counted yet: a VIP at one table may take a second, while anybody else at
  // one is refused.
  if (attended >= (user.isVip ? 2 : 1)) throw Refusal("you are not allowed to join this table", Refusal::kForbidden);
  // Somebody who comes back from a lost connection and picks a new table has given up the old seat.
  for (Table* table : abandoned) table->Release(user.id);
}

void Tables::AnnounceJackpot(const JackpotWinNotification& news) {
  // A set, so that somebody at two tables is told once.
  std::set<std::string> atTables;
  for (const auto& table : open_) std::ranges::copy(table->Present(), std::inserter(atTables, atTables.end()));
  for (const std::string& userId : atTables) {
    services_.notifications.Send(userId, {ServerNotificationCode::JACKPOT_WIN, "Jackpot", ToJson(news)});
  }
}

}  // namespace velmora::house
