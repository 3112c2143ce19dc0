#pragma once

#include <string>

#include "common/table/ChatMessageData.h"
#include "platform/engine/widgets/Label.h"

namespace velmora {

/// What a player has just said, shown for a moment over their seat. SeatBubble.qml draws it.
class SeatBubble : public Label {
  Q_OBJECT
  Q_PROPERTY(bool isEmoji MEMBER isEmoji_ NOTIFY changed)

 public:
  SeatBubble() : Label(kHidden) {}

  void Say(const std::string& message, ChatType chatType, double seconds);

 private:
  bool isEmoji_ = false;
  Subscription hiding_;
};

}  // namespace velmora
