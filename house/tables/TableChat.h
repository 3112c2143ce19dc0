#pragma once

#include <deque>
#include <vector>

#include "common/table/ChatMessageData.h"
#include "house/rules/Room.h"

namespace velmora::house {

/// The chat of one match, with its recent history.
class TableChat {
 public:
  explicit TableChat(Room& room) : room_(room) {}

  /// Passes a line on, to its sender too. One that is empty or claims to be from somebody else is dropped.
  void Post(const Player& sender, ChatMessageData line);
  /// The last lines that this player may read, oldest first.
  std::vector<ChatMessageData> HistoryFor(const Player& reader) const;

 private:
  Room& room_;
  std::deque<ChatMessageData> history_;
};

}  // namespace velmora::house
