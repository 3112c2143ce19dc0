#include "house/chips/Boards.h"

#include "common/lobby/LeaderBoardMetaData.h"
#include "house/server/Bounds.h"
#include "house/server/Configuration.h"

namespace velmora::house {
namespace {

/// Selects each owner and score, the best first and, among equals, the oldest.
const char* RankingOf(const std::string& boardId) {
  if (boardId == kChipsBoardId) {
    return R"(SELECT id, chips + coalesce((SELECT sum(chips) FROM stakes WHERE user_id = accounts.id), 0) AS score
              FROM accounts WHERE name != '' AND NOT is_banned ORDER BY score DESC, rowid)";
  }
  if (boardId == kPlayersBattleBoardId) {
    return "SELECT id, battle_chips_won AS score FROM accounts WHERE score > 0 AND NOT is_banned ORDER BY score DESC, "
           "rowid";
  }
  if (boardId == kClubsBattleBoardId) {
    return "SELECT id, battle_chips_won AS score FROM clubs WHERE score > 0 ORDER BY score DESC, rowid";
  }
  throw Refusal("Leaderboard not found.", Refusal::kNotFound);
}

}  // namespace

Boards::Boards(Services& services) : services_(services) {
  services.httpOperations.Add<link::ListLeaderboardRequest>(
      [this](const Account&, const auto& request) { return List(request); });
}

link::LeaderboardRecordList Boards::List(const link::ListLeaderboardRequest& request) const {
  const std::vector<std::string> owners = Distinct(request.owner_ids);
  link::LeaderboardRecordList list;
  for (int rank = 0; auto& row : services_.database.Query(RankingOf(request.leaderboard_id))) {
    const std::string ownerId = row.Text();
    const bool isOnTop = ++rank <= PageSize(request.limit);
    const bool isAskedFor = std::ranges::count(owners, ownerId) > 0;
    if (!isOnTop && !isAskedFor) continue;

    link::LeaderboardRecord record = Describe(request.leaderboard_id, ownerId);
    record.score = std::to_string(row.Number());
    record.rank = std::to_string(rank);
    if (isOnTop) list.records.push_back(record);
    if (isAskedFor) list.owner_records.push_back(record);
  }
  return list;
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
