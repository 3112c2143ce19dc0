#pragma once

#include <vector>

#include "platform/device/KeyValueStore.h"
#include "platform/device/ReminderScheduler.h"
#include "platform/device/desktop/DesktopEdges.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Record.h"

namespace velmora {

/// Keeps reminders in the profile and shows those that fall due while the game runs. One that fell due while it was
/// closed is dropped: the player has already come back.
class DesktopReminders final : public ReminderScheduler {
 public:
  DesktopReminders(KeyValueStore& profile, DesktopShell& shell, Clock& clock);

  void Schedule(const Reminder& reminder) override;
  void Cancel(int id) override;

 private:
  struct Pending {
    int id = 0;
    int64_t due_ms = 0;
    std::string title;
    std::string text;
    bool sound = false;
    FIELDS(id, due_ms, title, text, sound)
  };

  std::vector<Pending> TakeDue();
  void SaveAndSetAlarm();

  KeyValueStore& profile_;
  DesktopShell& shell_;
  Clock& clock_;
  std::vector<Pending> pending_;
  Subscription alarm_;
};

}  // namespace velmora
