/*
 * Shows the localized loading text as the splash screen wakes, and carries out its popups'
 * buttons: open the store page, quit, or start again.
 */
#include "startup/splash/SplashView.h"

#include "core/navigation/GameSceneConfig.h"
#include "core/navigation/OpenSceneManager.h"
#include "core/session/HalvexSessionManager.h"
#include "platform/device/Device.h"
#include "startup/localization/LocalizationManager.h"

namespace velmora {

void SplashView::Awake() { SetLoadingText(Localized("SPLASH", "LOADING")); }

void SplashView::OnUpdateAppClick() {
  Device::Instance().system.OpenUrl(HalvexSessionManager::Instance().GetGooglePlayStoreUrl());
}

void SplashView::OnServerPopupOkayClick() {
  Log("Exit App");
  Engine::Instance().Quit();
}

void SplashView::OnServerDisconnectOkayClick() {
  Log("Reloading spash scene");
  // Loading the whole scene is what retries, because LaunchConfigHandler begins its fetch in
  // `Awake`.
  OpenSceneManager::Instance().LoadScene(GameSceneConfig::SpashScreenScene);
}

}  // namespace velmora
