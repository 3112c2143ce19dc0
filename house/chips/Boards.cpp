#include "house/chips/Boards.h"

#include <QtGlobal>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "common/lobby/LeaderBoardMetaData.h"
#include "house/server/Bounds.h"
#include "house/server/Configuration.h"

namespace velmora::house {
namespace {

/// For each account: whether it is on the chips board and its score there, the chips in its wallet and on tables;
/// then the same for the battle players' board.
constexpr std::string_view kAccountScores = R"(
    name != '' AND NOT is_banned, chips + coalesce((SELECT sum(chips) FROM stakes WHERE user_id = accounts.id), 0),
    NOT is_banned AND battle_chips_won > 0, battle_chips_won)";
constexpr std::string_view kClubScores = " battle_chips_won > 0, battle_chips_won";

/// What a record shows of each player and club in a JSON array of rows, all in one statement however long the page.
constexpr const char* kPlayers = R"(
    SELECT accounts.rowid, accounts.id, username, accounts.name, accounts.avatar_url, hands_played, hands_won,
           battles_played, coalesce(clubs.name, '')
    FROM accounts LEFT JOIN admitted_members ON user_id = accounts.id LEFT JOIN clubs ON clubs.id = club_id
    WHERE accounts.rowid IN (SELECT value FROM json_each(?)))";
constexpr const char* kClubs = R"(
    SELECT rowid, id, name, avatar_url, (SELECT count(*) FROM admitted_members WHERE club_id = clubs.id)
    FROM clubs WHERE rowid IN (SELECT value FROM json_each(?)))";

std::optional<int64_t> ScoreIf(Database::Row& row) {
  const bool isOn = row.Flag();
  const int64_t score = row.Number();
  return isOn ? std::optional(score) : std::nullopt;
}

}  // namespace

Boards::Boards(Services& services) : services_(services) {
  services.httpOperations.Add<link::ListLeaderboardRequest>(
      [this](const Account&, const auto& request) { return List(request); });
  CatchUp(true);
  services.database.AfterEachChange([this] {
    try {
      CatchUp();
    } catch (const std::exception& failure) {
      // The change itself is stored, and what it rescored stays marked for the next step or list.
      qWarning("The boards could not take in a change: %s", failure.what());
    }
  });
}

Boards::~Boards() { services_.database.AfterEachChange({}); }

link::LeaderboardRecordList Boards::List(const link::ListLeaderboardRequest& request) {
  const std::vector<std::string> owners = Distinct(request.owner_ids);
  const Board& board = BoardOf(request.leaderboard_id);
  CatchUp();

  std::vector<std::string> quoted;
  for (const std::string& ownerId : owners) quoted.push_back(QuoteJson(ownerId));
  std::vector<std::pair<int64_t, int64_t>> asked;  // Each owner's rank and row.
  for (auto& row : services_.database.Query(
           fmt::format("SELECT rowid FROM {} WHERE id IN (SELECT value FROM json_each(?))", board.owners),
           fmt::format("[{}]", fmt::join(quoted, ",")))) {
    const int64_t owner = row.Number();
    if (const auto rank = board.standings.RankOf(owner)) asked.emplace_back(*rank, owner);
  }
  std::ranges::sort(asked);
  const std::vector<Standings::Standing> top = board.standings.Top(PageSize(request.limit));

  std::vector<int64_t> rows;
  for (const Standings::Standing& standing : top) rows.push_back(standing.owner);
  for (const auto& [rank, owner] : asked) rows.push_back(owner);
  const std::unordered_map<int64_t, link::LeaderboardRecord> described = Describe(request.leaderboard_id, rows);
  const auto record = [&](int64_t owner, int64_t rank) {
    link::LeaderboardRecord record = described.at(owner);
    record.score = std::to_string(*board.standings.ScoreOf(owner));
    record.rank = std::to_string(rank);
    return record;
  };

  link::LeaderboardRecordList list;
  for (int64_t rank = 0; const Standings::Standing& standing : top) {
    list.records.push_back(record(standing.owner, ++rank));
  }
  for (const auto& [rank, owner] : asked) list.owner_records.push_back(record(owner, rank));
  return list;
}

Boards::Board& Boards::BoardOf(const std::string& boardId) {
  if (boardId == kChipsBoardId) return chips_;
  if (boardId == kPlayersBattleBoardId) return battlePlayers_;
  if (boardId == kClubsBattleBoardId) return battleClubs_;
  throw Refusal("Leaderboard not found.", Refusal::kNotFound);
}

void Boards::CatchUp(bool isFirst) {
  // What is not found any more, or no longer qualifies, reads as 0 and leaves its board.
  static const std::string kAllAccounts = fmt::format("SELECT rowid, {} FROM accounts", kAccountScores);
  static const std::string kRescoredAccounts = fmt::format(
      "SELECT account, {} FROM rescored_accounts LEFT JOIN accounts ON accounts.rowid = account", kAccountScores);
  static const std::string kAllClubs = fmt::format("SELECT rowid, {} FROM clubs", kClubScores);
  static const std::string kRescoredClubs =
      fmt::format("SELECT club, {} FROM rescored_clubs LEFT JOIN clubs ON clubs.rowid = club", kClubScores);

  // The marks are in memory, so a change that moved no score costs only this look at them. One thread writes, so
  // nothing is marked between reading the marks and clearing them; and as a score is read whole, taking in a row twice
  // does no harm.
  Database& database = services_.database;
  Database::Row marked =
      *database.First("SELECT EXISTS (SELECT * FROM rescored_accounts), EXISTS (SELECT * FROM rescored_clubs)");
  const bool areAccountsMarked = marked.Flag();
  const bool areClubsMarked = marked.Flag();
  if (isFirst || areAccountsMarked) {
    for (auto& row : database.Query(isFirst ? kAllAccounts : kRescoredAccounts)) {
      const int64_t account = row.Number();
      chips_.standings.Set(account, ScoreIf(row));
      battlePlayers_.standings.Set(account, ScoreIf(row));
    }
    database.Run("DELETE FROM rescored_accounts");
  }
  if (isFirst || areClubsMarked) {
    for (auto& row : database.Query(isFirst ? kAllClubs : kRescoredClubs)) {
      const int64_t club = row.Number();
      battleClubs_.standings.Set(club, ScoreIf(row));
    }
    database.Run("DELETE FROM rescored_clubs");
  }
}

std::unordered_map<int64_t, link::LeaderboardRecord> Boards::Describe(const std::string& boardId,
                                                                      const std::vector<int64_t>& owners) const {
  std::unordered_map<int64_t, link::LeaderboardRecord> records;
  const std::string rows = fmt::format("[{}]", fmt::join(owners, ","));
  if (boardId == kClubsBattleBoardId) {
    for (auto& row : services_.database.Query(kClubs, rows)) {
      const int64_t owner = row.Number();
      link::LeaderboardRecord& record = records[owner];
      record.owner_id = row.Text();
      record.username = row.Text();
      const std::string avatarUrl = row.Text();
      record.metadata = ToJson(LeaderBoardBattleClubMetaData{record.username, avatarUrl, row.Int()});
    }
    return records;
  }

  for (auto& row : services_.database.Query(kPlayers, rows)) {
    const int64_t owner = row.Number();
    link::LeaderboardRecord& record = records[owner];
    record.owner_id = row.Text();
    record.username = row.Text();
    const std::string name = row.Text();
    const std::string avatarUrl = row.Text();
    const int32_t handsPlayed = row.Int();
    const int32_t handsWon = row.Int();
    const int32_t battlesPlayed = row.Int();
    const std::string clubName = row.Text();
    if (boardId == kChipsBoardId) {
      record.submissions = handsPlayed;
      record.metadata = ToJson(LeaderBoardMetaData{name, avatarUrl, handsWon, clubName});
    } else {
      record.submissions = battlesPlayed;
      record.metadata = ToJson(LeaderBoardBattlePlayerMetaData{name, avatarUrl, clubName});
    }
  }
  return records;
}

}  // namespace velmora::house
