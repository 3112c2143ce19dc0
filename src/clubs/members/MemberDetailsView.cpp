/*
 * Shows a member's rank and donations and offers promotion, demotion and removal. SetupButtons
 * compares the member's rank with the player's to decide what can be pressed, and the click
 * handlers pass the user id to the club service together with the name of the new rank, where
 * there is one.
 */
#include "clubs/members/MemberDetailsView.h"

#include <array>

#include "clubs/service/ClubManager.h"
#include "common/NumberConvertor.h"
#include "startup/localization/LocalizationManager.h"

namespace velmora {
namespace {

/// By rank. Notices name a rank in English, like the rest of their text.
constexpr std::array designationNames{"Leader", "Co-Leader", "Member"};
// Indexed by the raw state, so the order must stay leader, co-leader, member. A state above 2
// makes at() throw; ClubMembersListView builds rows only for club members.
constexpr std::array kDesignationKeys{"CLUB.LEADER", "CLUB.CO_LEADER", "CLUB.MEMBER"};

}  // namespace

MemberDetailsView::MemberDetailsView(Component& owner, const link::GroupUser& member)
    : PersonView(owner, member.user, "member_detail"), rank_(ClubStateOf(member.state)) {
  memberDesignation.SetText(Localized("MENU", kDesignationKeys.at(member.state)));
  memberDesignation.SetTone(IsClubOfficer(rank_) ? "gold" : "muted");
  coinsDonated.SetText(NumberConvertor::NumberToCoinsFormat(metadata_.c_c_d));
  coinsReceived.SetText(NumberConvertor::NumberToCoinsFormat(metadata_.c_c_r));
  SetupButtons();
}

void MemberDetailsView::SetupButtons() {
  const ClubState myRank = ClubManager::Instance().GetMyClubState();
  const bool hidden = IsMe() || (rank_ == ClubState::SUPER_ADMIN && IsClubOfficer(myRank));
  for (Button* button : {&promoteBtn, &demoteBtn, &kickBtn}) button->SetVisible(!hidden);

  // Ranks count downwards, so a greater value is a lower rank. A co-leader (1) can promote or kick
  // a member (2), but 1 > 1 fails for another co-leader and all three stay disabled.
  const bool isBelowMe = IsClubOfficer(myRank) && rank_ > myRank;
  promoteBtn.SetInteractable(isBelowMe && rank_ == ClubState::MEMBER);
  demoteBtn.SetInteractable(isBelowMe && rank_ == ClubState::ADMIN);
  kickBtn.SetInteractable(isBelowMe);
}

void MemberDetailsView::OnPromoteClick() const {
  if (rank_ == ClubState::SUPER_ADMIN) return;
  // Names the rank after the promotion: a member has 2, and 2 - 1 gives "Co-Leader". The leader is
  // turned away above because 0 - 1 would leave the array.
  ClubManager::Instance().PromoteUserInClub({userId}, designationNames[static_cast<int>(rank_) - 1]);
}

void MemberDetailsView::OnDeomoteClick() const {
  // A plain member has no rank below: 2 + 1 would read past the last name. A co-leader gives 1 +
  // 1, "Member".
  if (!IsClubOfficer(rank_)) return;
  ClubManager::Instance().DemoteUserInClub({userId}, designationNames[static_cast<int>(rank_) + 1]);
}

void MemberDetailsView::OnKickMemberClick() const {
  ClubManager::Instance().KickUserFromClub({userId}, {}, /*isKicked=*/true);
}

}  // namespace velmora
