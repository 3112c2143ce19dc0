/*
 * Keeps the shared club state, answers questions about it and sends notices to users. The player's
 * standing has two sources: HasJoinedClub reads the club list entry, GetMyClubState the member
 * list, which arrives later.
 */
#include "clubs/service/ClubManager.h"

#include <QFile>

#include "common/clubs/ClubModel.h"
#include "common/lobby/GeneralNotificationPayload.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "platform/engine/Text.h"

namespace velmora {
namespace {

std::string CrestPath(size_t index) { return fmt::format(":/assets/crests/crest_{}.svg", index); }

}  // namespace

void ClubManager::OnEnable() {
  session_.clubChatList = this;
  LoadClubSprites();
}

// Keeps the session from holding a pointer to a disabled component.
void ClubManager::OnDisable() { session_.clubChatList = nullptr; }

// Probes from 0 and stops at the first missing file, so crests must be numbered without gaps: with
// 0, 1 and 3 present, two are loaded. "qrc" turns the ":/" path into a URL.
void ClubManager::LoadClubSprites() {
  clubSprites.clear();
  while (QFile::exists(QString::fromStdString(CrestPath(clubSprites.size())))) {
    clubSprites.push_back("qrc" + CrestPath(clubSprites.size()));
  }
}

// With ten crests, the prefix followed by 3 gives 3, while 12, a negative number or unreadable
// text gives 0.
int ClubManager::GetClubAvatarIndex(const std::string& avatar_url) const {
  if (!avatar_url.starts_with(ClubModel::kAvatarPrefix)) return 0;
  const int64_t index = ParseInteger(avatar_url.substr(ClubModel::kAvatarPrefix.size())).value_or(0);
  return index >= 0 && index < std::ssize(clubSprites) ? static_cast<int>(index) : 0;
}

std::string ClubManager::GetClubAvatar(const std::string& avatar_url) const {
  // Throws std::out_of_range if no crest has been loaded, as even index 0 is then missing.
  return clubSprites.at(GetClubAvatarIndex(avatar_url));
}

std::string ClubManager::GetClubAvatarId(int index) { return fmt::format("{}{}", ClubModel::kAvatarPrefix, index); }

std::span<const link::GroupUser> ClubManager::Members() const {
  if (!myClubMembersList) return {};
  return myClubMembersList->group_users;
}

ClubState ClubManager::GetMyClubState() const {
  for (const link::GroupUser& member : Members()) {
    if (member.user.id == CustomGameManager::Instance().UserId()) return ClubStateOf(member.state);
  }
  return ClubState::NOT_A_MEMBER;
}

bool ClubManager::HasJoinedClub() const { return myClub && IsClubMember(ClubStateOf(myClub->state)); }

void ClubManager::CleanClubData() {
  memberOfGroup = false;
  clubChatChannel.reset();
  myClub.reset();
  myClubMembersList.reset();
  clubChatMessagesList.reset();
  // Raised last, so that listeners find the state already empty.
  OnClubDataCleaned.Raise();
}

// A given id wins over the player's own club.
std::string ClubManager::ResolveClubId(const std::string& clubId) const {
  return clubId.empty() && myClub ? myClub->group.id : clubId;
}

void ClubManager::SendNotice(const UserIds& userIds, const Notice& notice) {
  const GeneralNotificationPayload payload{notice.msg, CustomGameManager::Instance().User().display_name};
  session_.rpcHandler.SendNotificationToUsers({.user_ids = userIds,
                                               .content = ToJson(payload),
                                               .subject = notice.subject,
                                               .code = notice.code,
                                               .persistent = true});
}

}  // namespace velmora
