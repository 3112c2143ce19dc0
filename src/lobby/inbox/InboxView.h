#pragma once

#include "lobby/inbox/NotificationInfoView.h"
#include "lobby/inbox/PlayerInboxDetailsView.h"
#include "platform/engine/View.h"
#include "ui/motion/Panels.h"

namespace velmora {

class ClubServices;

/// The Menu's inbox, with the newest notification at the top. Deleting only asks the server; the list that comes back
/// decides what is shown.
class InboxView : public View {
  Q_OBJECT
  WIDGET(PopupPanel, inboxDetailsPanel)
  WIDGET(Rows<PlayerInboxDetailsView>, notificationDetailsList)
  WIDGET(Widget, loaderObject, kHidden)
  WIDGET(Widget, emptyInboxPanel, kHidden)
  WIDGET(Widget, fetchFailedPanel, kHidden)
  WIDGET(Button, composeButton, kHidden)
  WIDGET(PopupPanel, confirmationPanel)
  SUBVIEW(NotificationInfoView, notificationInfoView)

 public:
  static constexpr int kFetchLimit = 100;

  explicit InboxView(Component& owner) : View(owner) {}

  void SetClubs(ClubServices& clubs) { clubs_ = &clubs; }
  ClubServices* Clubs() const { return clubs_; }

  void OpenPlayerInboxContentPanel();
  /// Empties the list and fetches it again behind the loader.
  void Reload();
  void ClearNotificationsList();
  void AddRow(const NotificationModel& notification, const char* icon);
  void OpenNotification(const NotificationModel& notification);
  void SetComposeButton();
  void UpdateLoader(bool doActive) { loaderObject.SetVisible(doActive); }
  void SetEmptyInboxMsg(bool doActive);
  void ShowFetchFailure();

  Q_INVOKABLE void OnComposeClick();
  /// Opens the question whether to delete everything, or closes it.
  Q_INVOKABLE void OpenConfimationPanel() { confirmationPanel.SetActive(!confirmationPanel.IsVisible()); }
  Q_INVOKABLE void DeleteAllClick();
  Q_INVOKABLE void OnBackClick() { inboxDetailsPanel.Close(); }

 private:
  void OnEnable() override;

  ClubServices* clubs_ = nullptr;
};

}  // namespace velmora
