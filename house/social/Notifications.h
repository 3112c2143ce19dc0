#pragma once

#include <string>

#include "house/server/Connections.h"
#include "house/storage/Database.h"
#include "platform/engine/Clock.h"

namespace velmora::house {

struct Notice {
  int32_t code = 0;
  std::string subject;
  std::string content = "{}";
  bool persistent = false;  ///< Also kept for the inbox.
};

/// Notifications to players: pushed to those online, and stored if they are for the inbox.
class Notifications {
 public:
  Notifications(Database& database, Clock& clock, Connections& connections)
      : database_(database), clock_(clock), connections_(connections) {}

  void Send(const std::string& userId, const Notice& notice);

 private:
  Database& database_;
  Clock& clock_;
  Connections& connections_;
};

}  // namespace velmora::house
