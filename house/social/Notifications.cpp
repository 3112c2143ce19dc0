#include "house/social/Notifications.h"

#include "house/storage/Calendar.h"
#include "house/storage/Unique.h"
#include "platform/engine/Json.h"

namespace velmora::house {

void Notifications::Send(const std::string& userId, const Notice& notice) {
  const std::string id = NewId();
  if (notice.persistent) {
    database_.Run("INSERT INTO notifications VALUES (?, ?, ?, ?, ?, ?)", id, userId, notice.code, notice.subject,
                  notice.content, clock_.NowMs());
  }
  Json record = Json::Object()
                    .Add("id", id)
                    .Add("code", notice.code)
                    .Add("subject", notice.subject)
                    .Add("content", notice.content)
                    .Add("create_time", IsoTime(clock_.NowMs()));
  connections_.Push(userId, Json::Object().Add("event", "notification").Add("notification", record).Dump());
}

}  // namespace velmora::house
