/*
 * Relays notices about clubs from one player to others once the sender's standing towards each
 * receiver has been checked. Send drops the receivers that MaySend turns down, builds a fresh
 * letter from the client's subject and text, and sends it to the rest. Notices of removal rest on
 * the short memory in Membership, so they must follow soon after the kick or deletion they report.
 */
#include "house/clubs/ClubNotices.h"

#include "common/RPCConfig.h"
#include "common/ServerNotificationCode.h"
#include "common/clubs/InviteFriendToClubNotification.h"
#include "common/lobby/GeneralNotificationPayload.h"
#include "house/server/Bounds.h"

namespace velmora::house {
namespace {

using namespace ServerNotificationCode;

constexpr int kMaxSubjectLength = 100;
constexpr int kMaxTextLength = 1000;

}  // namespace

ClubNotices::ClubNotices(Services& services, const Membership& membership, const Friends& friends)
    : services_(services), membership_(membership), friends_(friends) {
  services.procedures.Add(RPCConfig::SendNotificationsToUsers, this, &ClubNotices::Send);
}

void ClubNotices::Send(const Account& caller, const NotificationToClient& notice) {
  const Place sender = services_.clubs.PlaceOf(caller.id);
  std::vector<std::string> receivers = Distinct(notice.user_ids);
  std::erase_if(receivers, [&](const std::string& id) { return !MaySend(notice.code, sender, id); });
  // An empty list from the client passes quietly; only a list whose entries were all turned down
  // is an error.
  if (receivers.empty() && !notice.user_ids.empty()) throw PermissionDenied();

  const bool isInvitation = notice.code == FRIEND_INVITED_TO_CLUB;
  const std::string text = CutText(FromJson<GeneralNotificationPayload>(notice.content).msg, kMaxTextLength);
  Notice letter = Notice::Letter(notice.code, CutText(notice.subject, kMaxSubjectLength), caller, text);
  // Club id and inviter's name come from the house's own records; the client supplies no more than
  // the text.
  if (isInvitation) letter.content = ToJson(InviteFriendToClubNotification{text, sender.clubId, caller.name});
  letter.persistent = notice.persistent;

  for (const auto& id : receivers) {
    services_.notifications.Send(id, letter);
    if (isInvitation) OnInvited.Raise(id, sender.clubId);
  }
}

bool ClubNotices::MaySend(int32_t code, const Place& sender, const std::string& receiverId) const {
  const ClubState receiver = services_.clubs.StateIn(sender.clubId, receiverId);
  const bool isOfficer = IsClubOfficer(sender.state);
  const auto lost = membership_.JustRemoved(sender.userId, receiverId);
  // The receiver must still be outside the club, so a member brought back after a removal, as in a
  // demotion, gets no word of a kick.
  const bool wasRemoved = isOfficer && lost && lost->clubId == sender.clubId && receiver == ClubState::NOT_A_MEMBER;
  switch (code) {
    case FRIEND_INVITED_TO_CLUB: return IsClubMember(sender.state) && friends_.AreFriends(sender.userId, receiverId);
    // Ranks are checked as they stand after the change, so the promotion has to be made before its
    // notice is sent.
    case USER_PROMOTED_TO_MEMBER: return isOfficer && receiver == ClubState::ADMIN;
    case USER_DEMOTED_TO_MEMBER: return sender.state == ClubState::SUPER_ADMIN && receiver == ClubState::MEMBER;
    case CLUB_NOTICE:
    case MEMBER_REQUEST_ACCEPTED: return isOfficer && IsClubMember(receiver);
    case KICKED_FROM_CLUB:
    case MEMBER_REQUEST_REJECTED: return wasRemoved;
    // No rank can be looked up in a club that is gone. The remembered removal stands in for it,
    // together with the club no longer being found.
    case CLUB_DELETED: return lost && !services_.clubs.Find(lost->clubId);
    default: return false;
  }
}

}  // namespace velmora::house
