#pragma once

#include "platform/engine/Component.h"
#include "platform/link/Records.h"

namespace velmora {

class InboxView;
struct ClientErrorEventArgs;
struct NotificationListEventArgs;

/// Keeps the inbox in step with the notifications that the server stores and pushes.
class InboxController : public Component {
 public:
  InboxController(Component& owner, InboxView& inboxView) : Component(owner), inboxView_(inboxView) {}

  void ActivatePlayerInbox();
  /// True if it made a row.
  bool HandleNotification(const link::Notification& notification);

 private:
  void OnEnable() override;
  void Start() override;
  void OnNotificationListFetchSuccess(const NotificationListEventArgs& reply);
  void OnNotificationDeleteSuccess();
  void OnNotificationDeleteFailure(const ClientErrorEventArgs& failure);

  InboxView& inboxView_;
};

}  // namespace velmora
