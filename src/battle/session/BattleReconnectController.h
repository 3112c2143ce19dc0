#pragma once

#include "table/shared/SessionReconnector.h"

namespace velmora::Battle {

/// After a lost connection, brings the player back into the battle, or to the Menu if it has ended meanwhile.
class BattleReconnectController : public SessionReconnector {
 public:
  using SessionReconnector::SessionReconnector;

 private:
  Task<> ReconnectToGame() override;
};

}  // namespace velmora::Battle
