/*
 * Opens a confirmation when the profile popup asks to remove a friend, remembers whom it concerns,
 * and sends the removal only on Yes.
 */
#include "lobby/friends/RemoveFriendPopupView.h"

#include "core/navigation/OpenSceneManager.h"
#include "core/session/HalvexSessionManager.h"
#include "startup/localization/LocalizationManager.h"
#include "table/profile/UserInfoView.h"

namespace velmora {

void RemoveFriendPopupView::OnEnable() {
  Listen(userInfoView_.OnRemoveFriendRequested, [this](const std::string& displayName, const std::string& userId) {
    OpenSceneManager::Instance().OpenPanel(panel);
    SetDescription(displayName, userId);
  });
}

void RemoveFriendPopupView::OnYesClick() {
  HalvexSessionManager::Instance().RemoveFriend(userId_);
  // The profile switches to a stranger at once, without waiting for the server's reply.
  userInfoView_.SetUserState(UserInfoView::kStranger);
  OpenSceneManager::Instance().ClosePanel(panel);
}

void RemoveFriendPopupView::OnNoClick() { OpenSceneManager::Instance().ClosePanel(panel); }

void RemoveFriendPopupView::SetDescription(const std::string& displayName, const std::string& userId) {
  descriptionText.SetText(Localized("MENU", "FRIENDS.REMOVE_QUESTION", displayName));
  // Kept for OnYesClick, which gets no arguments. Each new question overwrites it, so the name
  // shown and the id removed belong together.
  userId_ = userId;
}

}  // namespace velmora
