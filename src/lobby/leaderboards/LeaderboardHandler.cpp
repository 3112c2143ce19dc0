/*
 * Fetches leaderboard records from the game server and raises one event for success and another
 * for failure. The filter picks the board's id from the remote configuration and decides whether
 * the query is limited to certain owners. It travels with the call into both events, so that
 * listeners can match an outcome to its request.
 */
#include "lobby/leaderboards/LeaderboardHandler.h"

#include "core/config/RemoteConfig.h"
#include "core/session/HalvexSessionManager.h"
#include "core/session/ServerCall.h"
#include "core/state/CustomGameManager.h"

namespace velmora {
namespace {

std::string BoardId(LeaderboardFilter type) {
  const GameConfig& config = RemoteConfig::Game();
  if (type == LeaderboardFilter::BATTLE_PLAYER) return config.HalvexBattlePlayerLeaderboardId;
  if (type == LeaderboardFilter::BATTLE_CLUB) return config.HalvexBattleClubLeaderboardId;
  // FRIENDS and GLOBAL share this board; they differ in the query that ListRecords sends.
  return config.HalvexLeaderboardId;
}

std::vector<std::string> FriendsAndPlayer() {
  const auto& game = CustomGameManager::Instance();
  std::vector<std::string> ids;
  for (const link::Friend& entry : game.friendsList.friends) ids.push_back(entry.user.id);
  // The player's own id goes in too, so that the player is ranked among the friends. With no
  // friends loaded, the list holds just this id.
  ids.push_back(game.UserId());
  return ids;
}

Task<link::LeaderboardRecordList> ListRecords(LeaderboardFilter type) {
  const std::string boardId = BoardId(type);
  Log("LeaderboardId: {0}", boardId);
  const auto& session = HalvexSessionManager::Instance();
  // The friends' rows come back as owner records, so the top of the board is kept as short as it can be.
  if (type == LeaderboardFilter::FRIENDS)
    return session._Client().ListLeaderboardRecords(session._Session(), boardId, FriendsAndPlayer(), 1);
  // No owners are named here, so the answer is the top of the board, up to 50 records.
  return session._Client().ListLeaderboardRecords(session._Session(), boardId, {},
                                                  LeaderboardHandler::noOfMaxRecordsToFetch);
}

}  // namespace

void LeaderboardHandler::GenerateLeaderboardData(LeaderboardFilter type) {
  // Both callbacks hold type by value, since several requests may be under way at once, each for
  // its own board.
  Run(ServerCall(
      ListRecords(type),
      [this, type](const link::LeaderboardRecordList& records) { OnLeaderboardFetchSuccess.Raise({type, records}); },
      [this, type](const Error& error) { OnLeaderboardFetchFailure.Raise({type, error}); }));
}

}  // namespace velmora
