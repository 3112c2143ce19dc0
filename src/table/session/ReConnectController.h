#pragma once

#include <string>

#include "table/shared/SessionReconnector.h"

namespace velmora {

/// After a lost connection, brings the player back to the current table and to the second one.
class ReConnectController : public SessionReconnector {
 public:
  using SessionReconnector::SessionReconnector;

 private:
  Task<> ReconnectToGame() override;
  /// Joins on the socket itself, which raises no join event. A table that cannot be joined is forgotten.
  static Task<bool> Rejoin(std::string matchId);
};

}  // namespace velmora
