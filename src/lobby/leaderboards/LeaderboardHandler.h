/*
 * Declares the leaderboard fetcher and the two outcomes it raises, which carry the filter that was
 * asked for.
 */
#pragma once

#include "lobby/leaderboards/LeaderboardFilter.h"
#include "platform/engine/Component.h"
#include "platform/engine/Error.h"
#include "platform/link/HttpRecords.h"

namespace velmora {

struct LeaderboardFetchSuccessEventArgs {
  LeaderboardFilter filter;
  // For FRIENDS the view takes its rows from owner_records, for the other boards from records.
  link::LeaderboardRecordList recordList;
};

struct LeaderboardFetchFaiureEventArgs {
  LeaderboardFilter filter;
  Error error;
};

/// Fetches a board. Each outcome names the board that it answers.
class LeaderboardHandler : public Component {
 public:
  // Applies to the boards other than FRIENDS, whose length depends on the number of friends.
  static constexpr int noOfMaxRecordsToFetch = 50;

  explicit LeaderboardHandler(Component& owner) : Component(owner) {}

  void GenerateLeaderboardData(LeaderboardFilter type);

  Event<LeaderboardFetchSuccessEventArgs> OnLeaderboardFetchSuccess;
  Event<LeaderboardFetchFaiureEventArgs> OnLeaderboardFetchFailure;
};

}  // namespace velmora
