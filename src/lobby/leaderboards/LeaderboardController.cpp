/*
 * Receives the fetcher's outcomes and lets those for the selected tab through to the view. A
 * request is not cancelled here when the tab changes, so a late reply for an earlier tab can still
 * arrive.
 */
#include "lobby/leaderboards/LeaderboardController.h"

#include "core/navigation/LoadingManager.h"
#include "core/session/ClientErrors.h"
#include "lobby/leaderboards/LeaderboardView.h"
#include "startup/localization/LocalizationManager.h"

namespace velmora {

void LeaderboardController::OnEnable() {
  Listen(leaderboardHandler_.OnLeaderboardFetchSuccess, &LeaderboardController::LeaderboardFetchSuccess);
  Listen(leaderboardHandler_.OnLeaderboardFetchFailure, &LeaderboardController::LeaderboardFetchFailure);
}

void LeaderboardController::LeaderboardFetchSuccess(const LeaderboardFetchSuccessEventArgs& reply) {
  // If FRIENDS is selected while a GLOBAL request is under way, the GLOBAL reply is dropped and
  // the loader keeps waiting for the FRIENDS one.
  if (reply.filter == leaderboardView_.Filter()) leaderboardView_.SetLeaderboard(reply.recordList);
}

void LeaderboardController::LeaderboardFetchFailure(const LeaderboardFetchFaiureEventArgs& failure) {
  LogClientException(failure.error, "LeaderboardController/LeaderboardFetchFailure", ErrorWording::Brief);
  // Logging comes before this check, so a failure for a tab that the player has left is still
  // recorded.
  if (failure.filter != leaderboardView_.Filter()) return;
  const std::string text = Localized("MENU", "LEADERBOARD.FAILED");
  LoadingManager::Instance().FinishWith(text);
  leaderboardView_.ShowNotice(text);
}

}  // namespace velmora
