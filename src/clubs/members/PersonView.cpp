/*
 * Fills the part that all person rows share and defines the order of people. The metadata is
 * parsed in the initialiser list, so derived rows can already use metadata_ in their constructors.
 */
#include "clubs/members/PersonView.h"

#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"

namespace velmora {

PersonView::PersonView(Component& owner, const link::User& user, const std::string& downloadTag)
    : View(owner), userId(user.id), metadata_(TryFromJson<UserMetadata>(user.metadata).value_or(UserMetadata())) {
  memberName.SetText(user.display_name);
  memberLevel.SetText(std::to_string(metadata_.level));
  CustomGameManager::Instance().DownloadImage(user.avatar_url, profilePic, downloadTag);
}

bool PersonView::IsMe() const { return userId == CustomGameManager::Instance().UserId(); }

void PersonView::OnUserNameClick() const { HalvexSessionManager::Instance().FetchUserDetailsById({userId}); }

bool IsNamedBefore(const link::User& a, const link::User& b) {
  const int order = QString::localeAwareCompare(QString::fromStdString(ToLower(a.display_name)),
                                                QString::fromStdString(ToLower(b.display_name)));
  // Names differing only in case, such as "Ann" and "ann", compare equal, so the id decides and
  // the order does not vary between sorts.
  return order != 0 ? order < 0 : a.id < b.id;
}

}  // namespace velmora
