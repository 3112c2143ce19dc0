/*
 * Shows the crest that the club service holds and writes a newly picked one back to it.
 * SetupClubAvatar turns the index into an id and stores it, and SetAvatarImage then draws picture
 * and index from the service, so the view keeps no copy of the choice.
 */
#include "clubs/form/ClubAvatarSelectionView.h"

#include "clubs/service/ClubManager.h"

namespace velmora {

void ClubAvatarSelectionView::SetAvatarImage() {
  const ClubManager& clubs = ClubManager::Instance();
  clubAvatarImage.SetSource(clubs.GetClubAvatar(clubs.currentClubAvatarUrl));
  selectedIndex.SetValue(clubs.GetClubAvatarIndex(clubs.currentClubAvatarUrl));
}

void ClubAvatarSelectionView::SetupClubAvatar(int index) {
  ClubManager& clubs = ClubManager::Instance();
  const std::string avatarId = ClubManager::GetClubAvatarId(index);
  if (avatarId == clubs.currentClubAvatarUrl) {
    return Log("{0} : No change in avatar.", "ClubAvatarSelectionView/SetupClubAvatar");
  }
  clubs.SetClubAvatarUrl(avatarId);
  // Has to follow the store, because it reads currentClubAvatarUrl again.
  SetAvatarImage();
  clubAvatarPopupPanel.Close();
}

QStringList ClubAvatarSelectionView::ClubAvatars() {
  QStringList sources;
  for (const std::string& source : ClubManager::Instance().clubSprites) sources << QString::fromStdString(source);
  return sources;
}

}  // namespace velmora
