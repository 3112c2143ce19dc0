#pragma once

#include <QObject>

#include "lobby/settings/LanguageSelectionView.h"
#include "lobby/settings/ToggleView.h"
#include "startup/VersionText.h"
#include "ui/motion/Panels.h"

namespace velmora {

class MenuController;

/// The settings panel: three switches, the language, the About and Credits pages and the log-out.
class SettingsView : public View {
  Q_OBJECT

  WIDGET(PopupPanel, settingsPanel)
  WIDGET(PopupPanel, aboutUsPanel)
  WIDGET(PopupPanel, creditPanel)
  SUBVIEW(VersionText, versionText)
  SUBVIEW(ToggleView, soundSwitch, ToggleType::SOUND_TOGGLE)
  SUBVIEW(ToggleView, musicSwitch, ToggleType::MUSIC_TOGGLE)
  SUBVIEW(ToggleView, notificationSwitch, ToggleType::NOTIFICATION_TOGGLE)
  SUBVIEW(LanguageSelectionView, languageSelectionView)

 public:
  SettingsView(Component& owner, MenuController& menuController) : View(owner), menuController_(menuController) {}

  /// Opens the panel; a true `status` also resets its language picker.
  void SetSettingsViewStatus(bool status);

  /// 0 is the sound effects, 1 the music, 2 the notifications.
  Q_INVOKABLE void ToggleOption(int optionType);
  Q_INVOKABLE void SetLanguageSelectionStatus(bool status) { languageSelectionView.SetLanguageSelectionStatus(status); }
  Q_INVOKABLE void ActivateAboutUsPanel();
  Q_INVOKABLE void ActivateCreditPanel();
  Q_INVOKABLE void LogOut();
  /// Closes the settings, or goes back to them from one of their pages.
  Q_INVOKABLE void OnCloseClick();

 private:
  void SetupSettings();

  MenuController& menuController_;
};

}  // namespace velmora
