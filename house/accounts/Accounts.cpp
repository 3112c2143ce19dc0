/*
 * Stores the players' accounts in a database table and turns its rows back into `Account` values.
 * The origin has no column of its own: `LoginOf` writes it as the prefix of the login, and
 * `ReadAccount` recovers it from there. Every finder goes through `Select`, so all of them share
 * one column list and return snapshots that later writes do not change. `Create` does not look for
 * an existing login itself; sign-in asks `FindByLogin` first.
 */
#include "house/accounts/Accounts.h"

#include <QCryptographicHash>

#include "house/Prices.h"
#include "house/Refusal.h"
#include "house/storage/Unique.h"

namespace velmora::house {
namespace {

struct OriginTerms {
  std::string_view loginPrefix;
  int64_t startingChips;
};

/// In the order of `Origin`.
constexpr OriginTerms kOrigins[] = {{"device:", kGuestStartingChips},
                                    {"social:", kSocialStartingChips},
                                    {"games:", kGamesStartingChips},
                                    {"house:", 0}};

// Indexes by the enum's value, so a new `Origin` needs its row at the same place in `kOrigins`.
const OriginTerms& TermsOf(Origin origin) { return kOrigins[static_cast<int>(origin)]; }

std::string LoginOf(Origin origin, std::string key) {
  // A device id is all that a guest needs to sign in, so it is not kept in the clear.
  if (origin == Origin::Device) {
    // The same device id gives the same digest each time, so `FindByLogin` can still match it.
    key = QCryptographicHash::hash(QByteArray::fromStdString(key), QCryptographicHash::Sha256).toHex().toStdString();
  }
  return std::string(TermsOf(origin).loginPrefix) + key;
}

// Ends in an open WHERE, to which `Select` appends its condition. The columns must stay in the
// order in which `ReadAccount` reads them. The subquery yields its first row, the stake with the
// highest arrival, and passes over those whose arrival is 0.
constexpr std::string_view kSelect = R"(
    SELECT login, id, username, name, avatar_url, push_id, is_banned, is_vip, chips, chips_won, chips_lost, highest_pot,
           hands_played, hands_won, battles_played, battle_chips_won, chips_donated, chips_received,
           (SELECT match_id FROM stakes WHERE user_id = accounts.id AND arrival > 0 ORDER BY arrival DESC),
           created_at, updated_at
    FROM accounts WHERE )";

// Each read takes the next column. Braced initializers run in the order written, so moving a field
// here without moving its column would mix up the values.
Account ReadAccount(Database::Row& row) {
  const std::string login = row.Text();
  const auto terms =
      std::ranges::find_if(kOrigins, [&](const auto& each) { return login.starts_with(each.loginPrefix); });
  // The position in `kOrigins` is the enum's value: "social:42" matches at position 1, which is
  // `Origin::Social`, and leaves "42" as the social id.
  const auto origin = static_cast<Origin>(terms - kOrigins);
  return {.id = row.Text(),
          .username = row.Text(),
          .origin = origin,
          .socialId = origin == Origin::Social ? login.substr(terms->loginPrefix.size()) : "",
          .name = row.Text(),
          .avatarUrl = row.Text(),
          .pushId = row.Text(),
          .isBanned = row.Flag(),
          .isVip = row.Flag(),
          .chips = row.Number(),
          .chipsWon = row.Number(),
          .chipsLost = row.Number(),
          .highestPot = row.Number(),
          .handsPlayed = row.Int(),
          .handsWon = row.Int(),
          .battlesPlayed = row.Int(),
          .battleChipsWon = row.Number(),
          .chipsDonated = row.Number(),
          .chipsReceived = row.Number(),
          .lastMatchId = row.Text(),
          .createdAtMs = row.Number(),
          .updatedAtMs = row.Number()};
}

}  // namespace

Account Accounts::Create(Origin origin, const std::string& key) {
  const std::string id = NewId();
  // Takes what follows the last hyphen. Without a hyphen, `npos + 1` wraps to 0 and the whole id
  // is used.
  const std::string username = "player" + id.substr(id.rfind('-') + 1);
  database_.Run("INSERT INTO accounts (id, login, username, chips, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?)",
                id, LoginOf(origin, key), username, TermsOf(origin).startingChips, clock_.NowMs(), clock_.NowMs());
  // Reads the row back, so that the columns left out of the insert arrive with their stored
  // values.
  return Get(id);
}

Account Accounts::Get(const std::string& id) const {
  if (auto account = Find(id)) return std::move(*account);
  throw Refusal("User not found.", Refusal::kNotFound);
}

std::optional<Account> Accounts::Find(const std::string& id) const { return SelectOne("id = ?", id); }

std::optional<Account> Accounts::FindByUsername(const std::string& username) const {
  return SelectOne("username = ?", username);
}

std::optional<Account> Accounts::FindByLogin(Origin origin, const std::string& key) const {
  return SelectOne("login = ?", LoginOf(origin, key));
}

std::vector<Account> Accounts::AllOf(Origin origin) const {
  return Select("login GLOB ? ORDER BY rowid", std::string(TermsOf(origin).loginPrefix) + "*");
}

void Accounts::SetProfile(const std::string& id, const std::string& name, const std::string& avatarUrl,
                          const std::string& pushId) {
  // Writes all three fields, so a caller that omits `pushId` stores an empty one. It also moves
  // `updated_at`, which `SetVip` and `SetBanned` leave alone.
  database_.Run("UPDATE accounts SET name = ?, avatar_url = ?, push_id = ?, updated_at = ? WHERE id = ?", name,
                avatarUrl, pushId, clock_.NowMs(), id);
}

void Accounts::SetVip(const std::string& id, bool isVip) {
  database_.Run("UPDATE accounts SET is_vip = ? WHERE id = ?", isVip, id);
}

void Accounts::SetBanned(const std::string& id, bool isBanned) {
  database_.Run("UPDATE accounts SET is_banned = ? WHERE id = ?", isBanned, id);
}

std::vector<Account> Accounts::Select(std::string_view condition, const std::string& value) const {
  std::vector<Account> found;
  // Only the condition becomes SQL text, and the callers here pass literals; the value is bound to
  // the placeholder.
  for (auto& row : database_.Query(std::string(kSelect).append(condition), value)) found.push_back(ReadAccount(row));
  return found;
}

std::optional<Account> Accounts::SelectOne(std::string_view condition, const std::string& value) const {
  auto found = Select(condition, value);
  if (found.empty()) return std::nullopt;
  return std::move(found.front());
}

}  // namespace velmora::house
