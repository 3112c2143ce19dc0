#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/device/AudioOutput.h"
#include "platform/engine/Component.h"
#include "platform/engine/Singleton.h"
#include "startup/audio/ToggleType.h"

namespace velmora {

/// The one place that plays sound: a looping music channel that follows the scenes, and a pool of channels for effects.
/// A clip is the name of a file in assets/sounds.
class AudioManager : public Component, public Singleton<AudioManager> {
 public:
  explicit AudioManager(Component& owner) : Component(owner) {}

  void OnButtonClick() { PlaySfxClip("button_click"); }
  void OnCardsDistribution() { PlaySfxClip("cards_distribution"); }
  void OnCardsOpen() { PlaySfxClip("cards_open"); }
  void OnCardsPack() { PlaySfxClip("cards_pack"); }
  void OnChipsCollected() { PlaySfxClip("chips_collected"); }
  void OnChipsWon() { PlaySfxClip("chips_won"); }
  void OnOtherPlayerTurn() { PlaySfxClip("other_player_turn"); }
  void OnPlayerTurn() { PlaySfxClip("player_turn"); }
  void OnPopupClose() { PlaySfxClip("popup_close", 0.8); }
  void OnPopupOpen() { PlaySfxClip("popup_open", 0.8); }
  void OnRoundOver() { PlaySfxClip("round_over"); }
  void OnRoundwin() { PlaySfxClip("round_win"); }
  void OnSit() { PlaySfxClip("sit", 0.8); }
  void OnStandup() { PlaySfxClip("stand_up", 0); }
  void OnTurnTimer() { PlaySfxClip("turn_timer", 1, true); }
  void OnStopTurnTimer() { StopSfxClip("turn_timer"); }
  void OnTurnNotification() { PlaySfxClip("turn_notification"); }
  void OnSlotSpin() { PlaySfxClip("slot_spin", 1, true); }
  void OnStopSlotSpin() { StopSfxClip("slot_spin"); }
  void OnSpinStop() { PlaySfxClip("spin_stop"); }
  void OnLeverPulled() { PlaySfxClip("lever_pulled"); }
  void OnTimerCountdown1() { PlaySfxClip("countdown_1"); }
  void OnTimerCountdown2() { PlaySfxClip("countdown_2"); }
  void OnTimerCountdown3() { PlaySfxClip("countdown_3"); }
  void OnTimerCountdown0() { PlaySfxClip("countdown_0"); }

  void PlaySfxClip(const std::string& clip, double volume = 1, bool isLooping = false);
  /// Stops one channel, so a loop that was started twice needs two stops.
  void StopSfxClip(const std::string& clip);
  void StopAllSfx();

  void PlayMusicClip(const std::string& clip, double volume);
  void PlayMainMenuMusic() { PlayMusicClip("music_menu", 1); }
  void PlayGameMusic() { PlayMusicClip("music_game", 1); }

  /// Applies a switch; storing it is the caller's business. Muted music plays on, unheard.
  void AudioToggle(bool toggleStatus, ToggleType toggleType);

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnApplicationPause(bool /*pauseStatus*/) override { StopAllSfx(); }
  void OnLoadScene(const std::string& sceneName);
  AudioChannel& FreeSfxChannel();

  std::unique_ptr<AudioChannel> musicAudioSource_;
  std::vector<std::unique_ptr<AudioChannel>> sfxAudioSourceList_;
  std::string currentGameScene_ = "Splash";
  bool isSoundEnabled_ = false;
};

}  // namespace velmora
