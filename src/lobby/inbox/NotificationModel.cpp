/*
 * Turns a server notification into the texts that the inbox shows. The notification's code picks
 * the type that its JSON content is parsed as, and a failed parse or an unreadable time yields
 * nothing.
 */
#include "lobby/inbox/NotificationModel.h"

#include "common/ServerNotificationCode.h"
#include "common/clubs/InviteFriendToClubNotification.h"
#include "common/lobby/GeneralNotificationPayload.h"
#include "startup/localization/LocalizationManager.h"

namespace velmora {
namespace {

template <class Content>
std::optional<NotificationModel> ReadAs(const link::Notification& notification) {
  const auto content = TryFromJson<Content>(notification.content);
  const QDateTime time = NotificationModel::TimeOf(notification);
  if (!content || !time.isValid()) return std::nullopt;

  // The time is known to be valid from here on. A notification made at 14:07 UTC reads 15:07 on a
  // device one hour ahead of UTC.
  NotificationModel model{
      .id = notification.id,
      .date =
          LocalizationManager::Instance().DateLocale().toString(time.toLocalTime(), u"dd MMM yyyy HH:mm").toStdString(),
      .playerName = content->sName,
      .subject = notification.subject,
      .message = content->msg};
  // Compiled in only for a content type that has a cId member, so one template serves both types.
  // For the other, clubId stays empty and the popup offers no answer.
  if constexpr (requires { content->cId; }) model.clubId = content->cId;
  return model;
}

}  // namespace

std::optional<NotificationModel> NotificationModel::Read(const link::Notification& notification) {
  return notification.code == ServerNotificationCode::FRIEND_INVITED_TO_CLUB
             ? ReadAs<InviteFriendToClubNotification>(notification)
             : ReadAs<GeneralNotificationPayload>(notification);
}

QDateTime NotificationModel::TimeOf(const link::Notification& notification) {
  return QDateTime::fromString(QString::fromStdString(notification.create_time), Qt::ISODateWithMs);
}

}  // namespace velmora
