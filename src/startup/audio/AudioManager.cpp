/*
 * Plays effects on a growing pool of channels and music on one channel of its own. Awake makes the
 * music channel, which Start then mutes or unmutes from the stored switches before the menu music
 * begins. After that, scene changes pick the music.
 */
#include "startup/audio/AudioManager.h"

#include "core/config/AppPrefs.h"
#include "core/navigation/GameSceneConfig.h"
#include "platform/device/Device.h"

namespace velmora {
namespace {

std::string PathOf(const std::string& clip) { return ":/assets/sounds/" + clip + ".wav"; }

}  // namespace

void AudioManager::Awake() { musicAudioSource_ = Device::Instance().audio.CreateChannel(); }

void AudioManager::OnEnable() { Listen(Engine::Instance().Scenes().OnSceneLoaded, &AudioManager::OnLoadScene); }

void AudioManager::Start() {
  const KeyValueStore& storage = Device::Instance().storage;
  // The presence of the key means off, whatever its value, so a new player with neither key hears
  // everything.
  AudioToggle(!storage.HasKey(AppPrefs::prefs_music_off), ToggleType::MUSIC_TOGGLE);
  AudioToggle(!storage.HasKey(AppPrefs::prefs_sound_off), ToggleType::SOUND_TOGGLE);
  PlayMainMenuMusic();
}

void AudioManager::PlaySfxClip(const std::string& clip, double volume, bool isLooping) {
  // With sound off the clip is dropped, not muted: a loop asked for now stays silent even after
  // sound is turned on.
  if (isSoundEnabled_) FreeSfxChannel().Play(PathOf(clip), volume, isLooping);
}

void AudioManager::StopSfxClip(const std::string& clip) {
  // An idle channel still names its last clip, and must not take the stop that is meant for a running loop.
  const auto channel = std::ranges::find_if(sfxAudioSourceList_, [path = PathOf(clip)](const auto& each) {
    return each->IsPlaying() && each->Clip() == path;
  });
  if (channel != sfxAudioSourceList_.end()) (*channel)->Stop();
}

void AudioManager::StopAllSfx() {
  for (const auto& channel : sfxAudioSourceList_) channel->Stop();
}

void AudioManager::PlayMusicClip(const std::string& clip, double volume) {
  musicAudioSource_->Play(PathOf(clip), volume, true);
}

void AudioManager::AudioToggle(bool toggleStatus, ToggleType toggleType) {
  if (toggleType != ToggleType::SOUND_TOGGLE) {
    musicAudioSource_->SetMuted(!toggleStatus);
    return;
  }
  isSoundEnabled_ = toggleStatus;
  // Running effects go on muted and can be heard again. Channels made later need no muting, as
  // they are made only while sound is on.
  for (const auto& channel : sfxAudioSourceList_) channel->SetMuted(!toggleStatus);
}

void AudioManager::OnLoadScene(const std::string& sceneName) {
  Log("AuioManager/OnLoadScene : Scene loaded = {0}", sceneName);
  const std::string previous = std::exchange(currentGameScene_, sceneName);
  // Only a move between menu and game changes the track; loading the game scene from itself lets
  // the music run on.
  if (previous == GameSceneConfig::MenuScene && sceneName == GameSceneConfig::GameScene) PlayGameMusic();
  if (previous == GameSceneConfig::GameScene && sceneName == GameSceneConfig::MenuScene) PlayMainMenuMusic();
}

AudioChannel& AudioManager::FreeSfxChannel() {
  for (const auto& channel : sfxAudioSourceList_) {
    if (!channel->IsPlaying()) return *channel;
  }
  return *sfxAudioSourceList_.emplace_back(Device::Instance().audio.CreateChannel());
}

}  // namespace velmora
