#pragma once

#include <string>

#include "common/ClubChatMessage.h"

namespace velmora {

/// Where the session puts the chat messages of the player's own club. The club service implements it.
class ClubChatList {
 public:
  virtual ~ClubChatList() = default;

  /// Empty while no club channel is joined.
  virtual std::string ChatChannelId() const = 0;
  virtual void AppendChatMessage(const ClubChatMessageData& message) = 0;
};

}  // namespace velmora
