#pragma once

#include <QDateTime>

#include <optional>
#include <string>

#include "platform/link/Records.h"

namespace velmora {

/// A notification as the inbox shows it.
struct NotificationModel {
  /// Nothing if its time or its content cannot be read, which may well be, since other clients write the content.
  static std::optional<NotificationModel> Read(const link::Notification& notification);
  static QDateTime TimeOf(const link::Notification& notification);

  std::string id;
  /// In the device's time zone and language.
  std::string date;
  std::string playerName;
  std::string subject;
  std::string message;
  /// The club to join, in an invitation.
  std::optional<std::string> clubId;
};

}  // namespace velmora
