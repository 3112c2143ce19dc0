#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Record.h"

namespace velmora {

/// An invitation to the sender's table: the content of "invite_friend_to_game" and of notification 601.
struct InviteFriendToGameNotification {
  /// The sender.
  std::string userId;
  std::string message;
  std::string match_id;
  std::string sender_name;
  int64_t sender_coins = 0;
  std::string avatar_url;
  /// The caption, such as "MUFLIS".
  std::string game_mode;
  int64_t boot_amount = 0;
  FIELDS(userId, message, match_id, sender_name, sender_coins, avatar_url, game_mode, boot_amount)
};

/// The body of "send_notifications_to_users".
struct NotificationToClient {
  std::vector<std::string> user_ids;
  /// The notice, as JSON text.
  std::string content;
  std::string subject;
  /// A `ServerNotificationCode`.
  int32_t code = 0;
  bool persistent = false;
  FIELDS(user_ids, content, subject, code, persistent)
};

/// The body of "delete_notifications_for_user".
struct NotificationDeletePayload {
  std::vector<std::string> not_ids;
  bool del_all = false;
  FIELDS(not_ids, del_all)
};

}  // namespace velmora
