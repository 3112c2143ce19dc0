#include "app/scenes/MenuScene.h"

#include "core/state/CustomGameManager.h"

namespace velmora {

void MenuScene::Awake() { ConnectProfile(); }

void MenuScene::ConnectProfile() {
  ListenAlways(userInfoView.OnAvatarSelectionRequested, [this] { menuView.ShowAvatarSelectionPopup(); });
  ListenAlways(avatarSelectionView.OnAvatarChanged, [this](int index) {
    menuController.UpdateUserProfile(CustomGameManager::Instance().userModel->userData, index);
  });
}

}  // namespace velmora
