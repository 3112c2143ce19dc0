#pragma once

#include <string>

#include "common/table/ChatMessageData.h"
#include "platform/engine/Record.h"

namespace velmora {

/// The content of a message in a club's chat channel.
struct ClubChatMessage {
  ChatType type = ChatType::TEXT;
  /// For a donation request, the amount as decimal text.
  std::string msg;
  /// The sender's display name and user id.
  std::string sName;
  std::string sId;
  FIELDS(type, msg, sName, sId)
};

/// A club chat message as the client keeps it.
struct ClubChatMessageData {
  ClubChatMessage message;
  std::string messageId;
};

}  // namespace velmora
