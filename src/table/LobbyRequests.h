#pragma once

#include <string>

#include "common/Notifications.h"
#include "common/table/TableEnums.h"
#include "platform/engine/Event.h"

namespace velmora {

/// What a table asks of the lobby and the clubs, whose code it cannot include. The scene connects the answers.
struct LobbyRequests {
  /// To invite somebody to this table.
  Event<> OpenFriendListPanel;
  /// A friend has invited the player to another table.
  Event<InviteFriendToGameNotification> DisplayNotificationPanel;
  Event<> ShowBecomeVipPopup;
  /// Opens the list of the tables of a type; the flag asks for the VIP ones.
  Event<TableType, bool> OpenTableList;
  Event<> HideTableList;
};

}  // namespace velmora
