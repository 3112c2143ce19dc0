/*
 * Declares an inbox row that shows a summary but keeps the whole notification for its click
 * handlers.
 */
#pragma once

#include "lobby/inbox/NotificationModel.h"
#include "platform/engine/View.h"

namespace velmora {

class InboxView;

/// One row of the inbox.
class PlayerInboxDetailsView : public View {
  Q_OBJECT
  Q_PROPERTY(QString icon MEMBER icon_ CONSTANT)
  WIDGET(Label, date)
  WIDGET(Label, playerName)
  WIDGET(Label, subject)

 public:
  PlayerInboxDetailsView(InboxView& inboxView, const NotificationModel& notification, const char* icon);

  Q_INVOKABLE void OnOpenNotificationClick();
  Q_INVOKABLE void OnDeleteClick();

 private:
  // Must outlive the row.
  InboxView& inboxView_;
  // A copy, so the row does not depend on the lifetime of the constructor's argument.
  NotificationModel notification_;
  QString icon_;
};

}  // namespace velmora
