#pragma once

#include <QObject>

#include "clubs/members/MemberDetailsView.h"
#include "clubs/members/MemberRequestView.h"

namespace velmora {

class ClubView;

/// The page of the club's members and that of its join requests.
class ClubMembersListView : public View {
  Q_OBJECT
  WIDGET(Panel, membersListPanel)
  WIDGET(Rows<MemberDetailsView>, members)
  WIDGET(Panel, membersRequestListPanel)
  WIDGET(Rows<MemberRequestView>, requests)
  WIDGET(Panel, noRequestPanel)

 public:
  ClubMembersListView(Component& owner, ClubView& clubView) : View(owner), clubView_(clubView) {}

  /// Rebuilds the page that is open from the last member list: by rank, then by name.
  void ProcessClubMembersList();
  void ClearMembersList();

 private:
  ClubView& clubView_;
};

}  // namespace velmora
