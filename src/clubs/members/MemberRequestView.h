/*
 * Shows an applicant with number and hands won, and passes the answer to the club service under
 * the applicant's user id; the row does not remove itself.
 */
#pragma once

#include <QObject>

#include "clubs/members/PersonView.h"
#include "clubs/service/ClubManager.h"

namespace velmora {

/// One request to join the club.
class MemberRequestView : public PersonView {
  Q_OBJECT
  WIDGET(Label, memberHandsWon)

 public:
  MemberRequestView(Component& owner, const link::User& user, int sNo) : PersonView(owner, user, "member_request") {
    serialNo.SetText(std::to_string(sNo));
    memberHandsWon.SetText(std::to_string(metadata_.h_won));
  }

  Q_INVOKABLE void AcceptRequest() const { ClubManager::Instance().AddUserToClub({userId}); }
  // Rejecting uses the same call as removing a member; isKicked tells the two apart.
  Q_INVOKABLE void RejectRequest() const { ClubManager::Instance().KickUserFromClub({userId}, {}, /*isKicked=*/false); }
};

}  // namespace velmora
