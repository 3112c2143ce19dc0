#pragma once

#include <QObject>

#include "clubs/members/PersonView.h"
#include "common/clubs/ClubState.h"

namespace velmora {

/// One member of the club, with the actions that the player's rank allows on them.
class MemberDetailsView : public PersonView {
  Q_OBJECT
  WIDGET(Label, memberDesignation)
  WIDGET(Label, coinsDonated)
  WIDGET(Label, coinsReceived)
  WIDGET(Button, promoteBtn)
  WIDGET(Button, demoteBtn)
  WIDGET(Button, kickBtn)

 public:
  MemberDetailsView(Component& owner, const link::GroupUser& member);

  Q_INVOKABLE void OnPromoteClick() const;
  Q_INVOKABLE void OnDeomoteClick() const;
  Q_INVOKABLE void OnKickMemberClick() const;

 private:
  void SetupButtons();

  const ClubState rank_;
};

}  // namespace velmora
