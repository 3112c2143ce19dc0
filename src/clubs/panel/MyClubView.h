#pragma once

#include <QObject>

#include <string>

#include "clubs/list/ClubSummaryView.h"
#include "ui/motion/Panels.h"

namespace velmora {

class ClubView;

/// The page of the player's own club, with the actions that their rank allows. A leader leaves only by deleting it.
class MyClubView : public ClubSummaryView {
  Q_OBJECT
  WIDGET(Panel, panel)
  WIDGET(Button, deleteClub, kHidden)
  WIDGET(Button, editClub, kHidden)
  WIDGET(Button, leaveClub, kHidden)
  WIDGET(Button, inviteFriends, kHidden)
  WIDGET(PopupPanel, deleteClubConfirmationPanel)
  WIDGET(PopupPanel, leaveClubConfirmationPanel)

 public:
  MyClubView(Component& owner, ClubView& clubView) : ClubSummaryView(owner), clubView_(clubView) {}

  void SetupGroupDetails();
  void SetButtonOptions();

  Q_INVOKABLE void OnDeleteClubClick();
  Q_INVOKABLE void OnDeleteClubConfirmationClick();
  Q_INVOKABLE void OnEditClubClick();
  Q_INVOKABLE void OnLeaveClubClick() { leaveClubConfirmationPanel.Show(); }
  Q_INVOKABLE void OnLeaveClubConfirmationClick();
  Q_INVOKABLE void OnInviteFriendsClick();

 private:
  ClubView& clubView_;
  std::string clubId_;
};

}  // namespace velmora
