#pragma once

#include <string>

#include "common/table/ChatMessageData.h"

namespace velmora {

/// What the chat panel needs of the clubs for its second tab. The tab's page is ChatView.qml's `clubPage`.
class ClubChatTab {
 public:
  virtual ~ClubChatTab() = default;

  /// The player belongs to a club; a join request that is still pending does not count.
  virtual bool IsClubMember() const = 0;
  virtual void SendClubChatMessage(const std::string& chatMessage, ChatType chatType) = 0;
  /// The club's page has come into view, or has left it.
  virtual void OnOpenChatClick() = 0;
  virtual void OnCloseChatClick() = 0;
};

}  // namespace velmora
