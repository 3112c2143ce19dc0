#pragma once

#include "lobby/leaderboards/LeaderboardHandler.h"

namespace velmora {

class LeaderboardView;

/// Passes the view's requests to the fetcher, and back only those outcomes that answer the tab now selected.
class LeaderboardController : public Component {
 public:
  LeaderboardController(Component& owner, LeaderboardView& view) : Component(owner), leaderboardView_(view) {}

  void GetLeaderBoardData(LeaderboardFilter type) { leaderboardHandler_.GenerateLeaderboardData(type); }

 private:
  void OnEnable() override;
  void LeaderboardFetchSuccess(const LeaderboardFetchSuccessEventArgs& reply);
  void LeaderboardFetchFailure(const LeaderboardFetchFaiureEventArgs& failure);

  LeaderboardView& leaderboardView_;
  LeaderboardHandler leaderboardHandler_{*this};
};

}  // namespace velmora
