#pragma once

#include <string>

#include "platform/engine/Record.h"

namespace velmora {

/// DONATION occurs in club chat only.
enum class ChatType { TEXT = 0, EMOJI = 1, DONATION = 2 };

/// Body of SentChatMessage and ChatMessage.
struct ChatMessageData {
  std::string sName;  ///< The sender's display name.
  std::string sId;    ///< The sender.
  std::string rId;    ///< The receiver of a private message.
  bool toAll = false;
  std::string msg;
  ChatType type = ChatType::TEXT;
  FIELDS(sName, sId, rId, toAll, msg, type)
};

}  // namespace velmora
