#pragma once

#include <unordered_map>

#include "house/Services.h"
#include "house/chips/Standings.h"
#include "platform/link/HttpRecords.h"

namespace velmora::house {

/// The three leaderboards. Each keeps its owners in order, and follows every change of a score as the tables record
/// it, so that a board is never stale and costs what its page and its owners cost, however many accounts there are.
/// Each change is taken in as soon as it is stored, in the turn of whoever made it, so that a list pays only for its
/// page and nobody for the changes of others.
class Boards {
 public:
  /// Reads every score once.
  explicit Boards(Services& services);
  ~Boards();
  Boards(const Boards&) = delete;
  Boards& operator=(const Boards&) = delete;

 private:
  struct Board {
    const char* owners;  ///< The table.
    Standings standings;
  };

  link::LeaderboardRecordList List(const link::ListLeaderboardRequest& request);
  Board& BoardOf(const std::string& boardId);
  /// Takes in the scores changed since the last call, or all of them at first.
  void CatchUp(bool isFirst = false);
  /// The records of the owners in these rows, without their scores and ranks.
  std::unordered_map<int64_t, link::LeaderboardRecord> Describe(const std::string& boardId,
                                                                const std::vector<int64_t>& owners) const;

  Services& services_;
  Board chips_{"accounts"};
  Board battlePlayers_{"accounts"};
  Board battleClubs_{"clubs"};
};

}  // namespace velmora::house
