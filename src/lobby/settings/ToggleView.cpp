/*
 * Flips the knob at once but saves the setting and tells the audio manager only when the slide
 * ends, 0.2 seconds later.
 */
#include "lobby/settings/ToggleView.h"

#include "core/config/AppPrefs.h"
#include "startup/audio/AudioManager.h"

namespace velmora {
namespace {

constexpr double kDuration = 0.2;

}  // namespace

void ToggleView::SetState(bool toggleCheck) {
  // Commit reads the knob's side at the end of the slide, so a reset during it would save the
  // wrong choice.
  if (!slide_.IsRunning()) knob.SetOn(toggleCheck);
}

void ToggleView::ToggleAnimation() {
  if (slide_.IsRunning()) return;
  knob.Flip();
  slide_ = Invoke(kDuration, [this] { Commit(); });
}

void ToggleView::Commit() const {
  if (toggleType_ == ToggleType::NOTIFICATION_TOGGLE) return;
  const bool isSound = toggleType_ == ToggleType::SOUND_TOGGLE;
  const char* offKey = isSound ? AppPrefs::prefs_sound_off : AppPrefs::prefs_music_off;
  // SettingsView tests only whether the key exists, so switching on has to delete it.
  if (knob.IsOn()) {
    AppPrefs::DeleteKey(offKey);
  } else {
    AppPrefs::SetString(offKey, isSound ? "SOUNDTOGGLE" : "MUSICTOGGLE");
  }
  AudioManager::Instance().AudioToggle(knob.IsOn(), toggleType_);
}

}  // namespace velmora
