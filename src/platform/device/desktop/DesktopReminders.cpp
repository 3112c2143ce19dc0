/*
 * Holds the waiting reminders in memory, with a JSON copy under one profile key, and drives them
 * with a single alarm. Changes end in `SaveAndSetAlarm`, which writes the list and aims the alarm
 * at the earliest entry. When it fires, the due entries are shown and it is set again.
 */
#include "platform/device/desktop/DesktopReminders.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr auto kKey = "reminders";
/// Timers stand still while the machine sleeps, so the calendar is looked at again this often.
constexpr int64_t kLongestWaitMs = 60'000;

}  // namespace

DesktopReminders::DesktopReminders(KeyValueStore& profile, DesktopShell& shell, Clock& clock)
    : profile_(profile), shell_(shell), clock_(clock) {
  const auto stored = TryFromJson<std::vector<Pending>>(profile.GetString(kKey));
  if (!stored) return;
  pending_ = *stored;
  TakeDue();
  SaveAndSetAlarm();
}

void DesktopReminders::Schedule(const Reminder& reminder) {
  // Stored as a due time, not a delay, so that it still holds after a restart.
  pending_.push_back(
      {reminder.id, clock_.NowMs() + reminder.delay.count(), reminder.title, reminder.text, reminder.sound});
  SaveAndSetAlarm();
}

void DesktopReminders::Cancel(int id) {
  if (std::erase_if(pending_, [id](const Pending& entry) { return entry.id == id; }) > 0) SaveAndSetAlarm();
}

std::vector<DesktopReminders::Pending> DesktopReminders::TakeDue() {
  const int64_t now = clock_.NowMs();
  std::vector<Pending> due;
  // Empties the list, then puts back what is not yet due, in its old order.
  for (Pending& entry : std::exchange(pending_, {})) (entry.due_ms <= now ? due : pending_).push_back(std::move(entry));
  return due;
}

void DesktopReminders::SaveAndSetAlarm() {
  profile_.SetString(kKey, ToJson(pending_));
  alarm_.Reset();
  if (pending_.empty()) return;
  const int64_t waitMs = std::ranges::min(pending_, {}, &Pending::due_ms).due_ms - clock_.NowMs();
  // An overdue entry gives a wait of 0. One due in 150 s is reached in waits of 60, 60 and 30 s,
  // and the first two need not show anything.
  alarm_ = clock_.After(std::clamp<int64_t>(waitMs, 0, kLongestWaitMs) * 1ms, [this] {
    for (const Pending& entry : TakeDue()) shell_.Notify(entry.title, entry.text, entry.sound);
    SaveAndSetAlarm();
  });
}

}  // namespace velmora
