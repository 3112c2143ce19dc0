/*
 * Builds notices, stores the persistent ones and pushes each to its player. The rowid gives the
 * order of arrival for both trimming and listing; the stored time is only for display.
 */
#include "house/social/Notifications.h"

#include "common/lobby/GeneralNotificationPayload.h"
#include "house/server/Bounds.h"
#include "house/storage/Calendar.h"
#include "house/storage/Unique.h"
#include "platform/link/Frames.h"
#include "platform/link/SocketRecords.h"

namespace velmora::house {

Notice Notice::Letter(int32_t code, std::string subject, const Account& sender, std::string text) {
  return {code, std::move(subject), ToJson(GeneralNotificationPayload{std::move(text), sender.name}), true};
}

void Notifications::Send(const std::string& userId, const Notice& notice) {
  const int64_t now = clock_.NowMs();
  // The row and the push share one id, so a client can later delete a notification by the id it
  // was pushed.
  const link::Notification sent{NewId(), notice.code, notice.subject, notice.content, IsoTime(now)};
  if (notice.persistent) {
    database_.Run("INSERT INTO notifications VALUES (?, ?, ?, ?, ?, ?)", sent.id, userId, sent.code, sent.subject,
                  sent.content, now);
    // Skips the newest kInboxSize rows and deletes the rest: with 101 stored, the oldest goes.
    // SQLite takes OFFSET only after a LIMIT, and -1 means no limit.
    database_.Run(R"(DELETE FROM notifications WHERE rowid IN
                       (SELECT rowid FROM notifications WHERE user_id = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?))",
                  userId, kInboxSize);
  }
  connections_.Push(userId, link::EventFrame(link::NotificationEvent{sent}));
}

std::vector<link::Notification> Notifications::Newest(const std::string& userId, int count) const {
  std::vector<link::Notification> list;
  for (auto& row : database_.Query("SELECT id, code, subject, content, created_at FROM notifications WHERE user_id = ? "
                                   "ORDER BY rowid DESC LIMIT ?",
                                   userId, count)) {
    // Each call reads the next column, so the order must match the SELECT. Braces guarantee
    // evaluation from left to right.
    list.push_back({row.Text(), row.Int(), row.Text(), row.Text(), IsoTime(row.Number())});
  }
  // The query sorts newest first so that LIMIT drops the old ones; callers get them oldest first.
  std::ranges::reverse(list);
  return list;
}

void Notifications::Delete(const Account& caller, const NotificationDeletePayload& which) {
  database_.Atomically([&] {
    if (which.del_all) database_.Run("DELETE FROM notifications WHERE user_id = ?", caller.id);
    for (const auto& id : Distinct(which.not_ids)) {
      // The user_id condition keeps a caller from deleting another player's notification.
      database_.Run("DELETE FROM notifications WHERE user_id = ? AND id = ?", caller.id, id);
    }
  });
}

}  // namespace velmora::house
