#pragma once

#include <string>

#include "platform/engine/Event.h"

namespace velmora {

/// What the Menu asks of the screens that open over it. The scene connects the answers.
struct MenuRequests {
  // Taps on the dock and on the battle tile.
  Event<> OpenLeaderboard;
  Event<> OpenFriendListPanel;
  Event<> ActivatePlayerInbox;
  Event<> OpenClubPanel;
  Event<> OpenClubChat;
  Event<> OpenBattleMenu;

  /// Reloads the clubs of the user with this id.
  Event<std::string> ListUserClubs;
  Event<> CleanClubData;

  /// With the id of the battle that the account is still in. A failure goes to `MenuController::OnBattleRejoinFailure`.
  Event<std::string> ReJoinBattleMatch;
};

}  // namespace velmora
