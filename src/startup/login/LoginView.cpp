/*
 * Carries out the taps on the login screen and fills the popups that explain a refusal. Each way
 * in plays the click sound, raises the full loading panel and only then calls `loginController_`,
 * so the panel is up before any sign-in work begins. Nothing here lowers that panel or waits for
 * an outcome.
 */
#include "startup/login/LoginView.h"

#include "core/navigation/LoadingManager.h"
#include "core/state/CustomGameManager.h"
#include "platform/engine/Chance.h"
#include "startup/audio/AudioManager.h"
#include "startup/localization/LocalizationManager.h"
#include "startup/login/LoginController.h"

namespace velmora {

void LoginView::ShowFbErrorPopup(const std::string& errorMsg) {
  fbLoginErrorText.SetText(errorMsg);
  fbLoginErrorPanel.Show();
}

void LoginView::ShowBannedUserInfo(const std::string& field, const std::string& userId) {
  // The translated text is itself the format string, known only at run time, so a translation that
  // asks for a third argument throws here.
  bannedText.SetText(fmt::format(fmt::runtime(Localized("LOGIN", "BANNED.MESSAGE")), field, userId));
  bannedInfoPanel.Show();
}

std::string LoginView::GetRandomAvatarUrlForGuest() {
  const auto& avatars = CustomGameManager::Instance().profileImages;
  // The list must hold at least one image, as an empty one has no element to return.
  return avatars[RandomBelow(static_cast<int>(avatars.size()))];
}

void LoginView::GuestLoginBtnClick() {
  AudioManager::Instance().OnButtonClick();
  LoadingManager::Instance().ShowLoadingPanel(kLoggingUser, LoadingManager::FULL);
  loginController_.DoGuestLogin();
}

void LoginView::FBLoginBtnClick() {
  AudioManager::Instance().OnButtonClick();
  LoadingManager::Instance().ShowLoadingPanel(kLoggingUser, LoadingManager::FULL);
  loginController_.DoFBLogin();
}

void LoginView::OnSubmit() {
  AudioManager::Instance().OnButtonClick();
  const std::optional<std::string> name = userName.Name();
  Log("[{0}] : userName = {1}", "OnSubmit", name.value_or(""));
  if (!name) {
    // The overlay's word is brief; the field keeps saying it until the next keystroke.
    LogError("User name can't be empty");
    return LoadingManager::Instance().ShowBriefly("User name can't be empty");
  }
  // Reached only with a name present, which makes the dereference below valid.
  LoadingManager::Instance().ShowLoadingPanel(kLoggingUser, LoadingManager::FULL);
  loginController_.CreateGuestAccount(*name, GetRandomAvatarUrlForGuest());
}

}  // namespace velmora
