/*
 * Opens the settings panel with its switches set from the stored preferences, and passes clicks on
 * to the switches, the panel stack and the menu controller. The About and Credits pages are
 * appended to the open panels, so one step back from them returns to the settings.
 */
#include "lobby/settings/SettingsView.h"

#include "core/config/AppPrefs.h"
#include "core/navigation/OpenSceneManager.h"
#include "lobby/menu/MenuController.h"
#include "startup/audio/AudioManager.h"
#include "startup/localization/LocalizationManager.h"

namespace velmora {

void SettingsView::SetSettingsViewStatus(bool status) {
  if (status) {
    const int language = LanguageSelectionView::LanguageNo(LocalizationManager::Instance().CurrentSelectedLanguage());
    // A language without a button leaves the last highlight as it was.
    if (language != -1) languageSelectionView.HighLightSelectedLanguageButton(language);
    SetLanguageSelectionStatus(false);
  }
  SetupSettings();
  OpenSceneManager::Instance().OpenPanel(settingsPanel);
}

void SettingsView::SetupSettings() {
  // What is stored is the off state: a missing key means on, so both start switched on when
  // nothing has been saved.
  soundSwitch.SetState(!AppPrefs::HasKey(AppPrefs::prefs_sound_off));
  musicSwitch.SetState(!AppPrefs::HasKey(AppPrefs::prefs_music_off));
  notificationSwitch.SetState(false);
}

void SettingsView::ToggleOption(int optionType) {
  const std::array toggleSwitches{&soundSwitch, &musicSwitch, &notificationSwitch};
  // The index comes from the scene; one outside 0 to 2 is ignored.
  if (optionType >= 0 && optionType < std::ssize(toggleSwitches)) toggleSwitches[optionType]->ToggleAnimation();
}

void SettingsView::ActivateAboutUsPanel() {
  AudioManager::Instance().OnButtonClick();
  OpenSceneManager::Instance().AppendPanel(aboutUsPanel);
}

void SettingsView::ActivateCreditPanel() {
  AudioManager::Instance().OnButtonClick();
  OpenSceneManager::Instance().AppendPanel(creditPanel);
}

void SettingsView::LogOut() {
  AudioManager::Instance().OnButtonClick();
  menuController_.LogOut();
  OpenSceneManager::Instance().RewindOpenPanels(1);
}

void SettingsView::OnCloseClick() {
  AudioManager::Instance().OnButtonClick();
  OpenSceneManager::Instance().RewindOpenPanels(1);
}

}  // namespace velmora
