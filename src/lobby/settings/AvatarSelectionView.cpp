/*
 * Rebuilds the avatar rows whenever the view is enabled, and writes a pick into the shared user
 * record before raising the event.
 */
#include "lobby/settings/AvatarSelectionView.h"

#include "core/navigation/OpenSceneManager.h"

namespace velmora {

void AvatarSelectionView::SetProfileImages() {
  profileImages.Clear();
  for (const std::string& name : CustomGameManager::Instance().profileImages) {
    profileImages.Add(*this).SetProfileImage(name);
  }
}

void AvatarSelectionView::OnSelectProfileImage(const QString& avatar, int selectedProfileTextureIndex) {
  auto& userModel = CustomGameManager::Instance().userModel;
  // Without a user record, or when the current avatar is picked again, no event is raised, so
  // listeners hear only of real changes.
  if (!userModel || userModel->userData.avatar_url == avatar.toStdString()) {
    Log("{0} : No change in avatar.", "AvatarSelectionView/OnSelectProfileImage");
    return;
  }
  userModel->userData.avatar_url = avatar.toStdString();
  OnAvatarChanged.Raise(selectedProfileTextureIndex);
}

void AvatarSelectionView::Close() { OpenSceneManager::Instance().ClosePanel(avatarSelectionPopup); }

}  // namespace velmora
