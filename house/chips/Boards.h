#pragma once

#include "house/Services.h"
#include "platform/link/HttpRecords.h"

namespace velmora::house {

/// The three leaderboards. They are worked out from the accounts and clubs when asked for, so they are never stale.
class Boards {
 public:
  explicit Boards(Services& services);

 private:
  link::LeaderboardRecordList List(const link::ListLeaderboardRequest& request) const;
  /// The record without its score and rank.
  link::LeaderboardRecord Describe(const std::string& boardId, const std::string& ownerId) const;

  Services& services_;
};

}  // namespace velmora::house
