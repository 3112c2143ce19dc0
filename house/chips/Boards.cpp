#include "house/chips/Boards.h"

#include <fmt/core.h>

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
}

link::LeaderboardRecordList Boards::List(const link::ListLeaderboardRequest& request) {
  const std::vector<std::string> owners = Distinct(request.owner_ids);
  const Board& board = BoardOf(request.leaderboard_id);
  CatchUp();
  Database& database = services_.database;
  const std::string idOf = fmt::format("SELECT id FROM {} WHERE rowid = ?", board.owners);
  const std::string rowOf = fmt::format("SELECT rowid FROM {} WHERE id = ?", board.owners);

  link::LeaderboardRecordList list;
  const auto record = [&](const std::string& ownerId, const Standings::Standing& standing, int64_t rank) {
    link::LeaderboardRecord record = Describe(request.leaderboard_id, ownerId);
    record.score = std::to_string(standing.score);
    record.rank = std::to_string(rank);
    return record;
  };
  for (int64_t rank = 0; const Standings::Standing& standing : board.standings.Top(PageSize(request.limit))) {
    auto row = database.First(idOf, standing.owner);
    list.records.push_back(record(row->Text(), standing, ++rank));
  }

  std::vector<std::tuple<int64_t, std::string, Standings::Standing>> asked;
  for (const std::string& ownerId : owners) {
    auto row = database.First(rowOf, ownerId);
    if (!row) continue;
    const int64_t owner = row->Number();
    if (const auto rank = board.standings.RankOf(owner)) {
      asked.emplace_back(*rank, ownerId, Standings::Standing{owner, *board.standings.ScoreOf(owner)});
    }
  }
  std::ranges::sort(asked, {}, [](const auto& each) { return std::get<0>(each); });
  for (const auto& [rank, ownerId, standing] : asked) list.owner_records.push_back(record(ownerId, standing, rank));
  return list;
}

Boards::Board& Boards::BoardOf(const std::string& boardId) {
  if (boardId == kChipsBoardId) return chips_;
  if (boardId == kPlayersBattleBoardId) return battlePlayers_;
  if (boardId == kClubsBattleBoardId) return battleClubs_;
  throw Refusal("Leaderboard not found.", Refusal::kNotFound);
}

void Boards::CatchUp(bool isFirst) {
  Database& database = services_.database;
  // What is not found any more, or no longer qualifies, reads as 0 and leaves its board.
  const std::string accounts =
      isFirst ? fmt::format("SELECT rowid, {} FROM accounts", kAccountScores)
              : fmt::format("SELECT account, {} FROM rescored_accounts LEFT JOIN accounts ON accounts.rowid = account",
                            kAccountScores);
  const std::string clubs =
      isFirst ? fmt::format("SELECT rowid, {} FROM clubs", kClubScores)
              : fmt::format("SELECT club, {} FROM rescored_clubs LEFT JOIN clubs ON clubs.rowid = club", kClubScores);
  database.Atomically([&] {
    for (auto& row : database.Query(accounts)) {
      const int64_t account = row.Number();
      chips_.standings.Set(account, ScoreIf(row));
      battlePlayers_.standings.Set(account, ScoreIf(row));
    }
    for (auto& row : database.Query(clubs)) {
      const int64_t club = row.Number();
      battleClubs_.standings.Set(club, ScoreIf(row));
    }
    database.Run("DELETE FROM rescored_accounts");
    database.Run("DELETE FROM rescored_clubs");
  });
}

link::LeaderboardRecord Boards::Describe(const std::string& boardId, const std::string& ownerId) const {
  if (boardId == kClubsBattleBoardId) {
    const Club club = services_.clubs.Get(ownerId);
    return {.owner_id = ownerId,
            .username = club.name,
            .metadata = ToJson(LeaderBoardBattleClubMetaData{club.name, club.avatar_url, club.edge_count})};
  }

  const Account player = services_.accounts.Get(ownerId);
  const std::string clubName = services_.clubs.ClubOf(ownerId).value_or(Club{}).name;
  link::LeaderboardRecord record{.owner_id = ownerId, .username = player.username};
  if (boardId == kChipsBoardId) {
    record.submissions = player.handsPlayed;
    record.metadata = ToJson(LeaderBoardMetaData{player.name, player.avatarUrl, player.handsWon, clubName});
  } else {
    record.submissions = player.battlesPlayed;
    record.metadata = ToJson(LeaderBoardBattlePlayerMetaData{player.name, player.avatarUrl, clubName});
  }
  return record;
}

}  // namespace velmora::house
