/*
 * Treats the mere presence of a preference key as "music off": a click adds or deletes the key,
 * redraws the icon from it, then informs the AudioManager and the listeners.
 */
#include "table/shared/MusicButton.h"

#include "core/config/AppPrefs.h"
#include "startup/audio/AudioManager.h"

namespace velmora {

void MusicButton::OnMusicBtnClick() {
  const bool turnOn = AppPrefs::HasKey(AppPrefs::prefs_music_off);
  if (turnOn) {
    AppPrefs::DeleteKey(AppPrefs::prefs_music_off);
  } else {
    AppPrefs::SetString(AppPrefs::prefs_music_off, "MUSICTOGGLE");
  }
  ShowState();
  AudioManager::Instance().AudioToggle(turnOn, ToggleType::MUSIC_TOGGLE);
  OnToggled.Raise();
}

void MusicButton::ShowState() {
  musicIcon.SetText(AppPrefs::HasKey(AppPrefs::prefs_music_off) ? "music_off" : "music");
}

}  // namespace velmora
