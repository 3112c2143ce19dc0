#pragma once

#include <QObject>

#include "clubs/notices/ReceiverPicker.h"
#include "ui/motion/Panels.h"

namespace velmora {

/// Invites friends who are not in the player's club yet, as of the last friend list.
class InviteFriendsView : public View {
  Q_OBJECT
  WIDGET(PopupPanel, panel)
  SUBVIEW(ReceiverPicker, friends)

 public:
  using View::View;

  void OnOpenPanelClick();
  Q_INVOKABLE void OnSendInviteClick();
  Q_INVOKABLE void OnCloseBtnClick() { panel.Close(); }

 private:
  void SetFriendList();
};

}  // namespace velmora
