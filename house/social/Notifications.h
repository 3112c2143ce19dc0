#pragma once

#include <string>
#include <vector>

#include "common/Notifications.h"
#include "house/accounts/Account.h"
#include "house/server/Connections.h"
#include "house/storage/Database.h"
#include "platform/engine/Clock.h"
#include "platform/link/Records.h"

namespace velmora::house {

struct Notice {
  int32_t code = 0;
  std::string subject;
  std::string content = "{}";
  bool persistent = false;  ///< Also kept for the inbox.

  /// A text from `sender` for the inbox.
  static Notice Letter(int32_t code, std::string subject, const Account& sender, std::string text);
};

/// Notifications to players: pushed to those online, and stored if they are for the inbox.
class Notifications {
 public:
  /// Older ones give way.
  static constexpr int kInboxSize = 100;

  Notifications(Database& database, Clock& clock, Connections& connections)
      : database_(database), clock_(clock), connections_(connections) {}

  void Send(const std::string& userId, const Notice& notice);
  /// The last `count` stored, oldest first.
  std::vector<link::Notification> Newest(const std::string& userId, int count) const;
  void Delete(const Account& caller, const NotificationDeletePayload& which);

 private:
  Database& database_;
  Clock& clock_;
  Connections& connections_;
};

}  // namespace velmora::house
