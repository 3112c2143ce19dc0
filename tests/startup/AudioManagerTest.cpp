/*
 * Drives an `AudioManager` against the recording `FakeAudio` and checks which clips can be heard,
 * which were started and how many channels were made. Settings go into storage before `Start()`
 * wakes the manager, and time passes by advancing the rig's manual clock. The last test leaves the
 * fake aside and plays through the machine's own audio edge.
 */
#include <gmock/gmock.h>

#include "startup/audio/AudioManager.h"
#include "support/DeviceRig.h"

namespace velmora {
namespace {

using namespace testing;

struct AudioManagerTest : Test, DeviceRig {
  AudioManager audio{root};
  FakeAudio& speaker = *edges.audio;

  void Start() {
    audio.Wake();
    clock.Advance(20ms);
  }
};

TEST_F(AudioManagerTest, TheKeyMusicOnSilencesEffects) {
  Services().storage.SetString("music_on", "SOUNDTOGGLE");
  Start();
  audio.OnButtonClick();
  // No time passes after the click and fake clips last 500 ms, so the click can't be missing
  // because it has already ended.
  EXPECT_THAT(speaker.Audible(), ElementsAre("music_menu"));
}

TEST_F(AudioManagerTest, TheKeySoundOnMutesMusicAndSwitchesDoNotRestartAnything) {
  Services().storage.SetString("sound_on", "MUSICTOGGLE");
  Start();
  audio.OnSlotSpin();
  EXPECT_THAT(speaker.Audible(), ElementsAre("slot_spin"));
  audio.AudioToggle(true, ToggleType::MUSIC_TOGGLE);
  audio.AudioToggle(false, ToggleType::SOUND_TOGGLE);
  EXPECT_THAT(speaker.Audible(), ElementsAre("music_menu"));
  audio.AudioToggle(true, ToggleType::SOUND_TOGGLE);
  EXPECT_THAT(speaker.Audible(), ElementsAre("music_menu", "slot_spin"));
  // Three switches, still two starts: muting leaves a clip running on its channel, and unmuting
  // makes the same run audible again.
  EXPECT_THAT(speaker.played, SizeIs(2));
}

TEST_F(AudioManagerTest, MusicChangesOnlyBetweenMenuAndGame) {
  Start();
  // Eight chances to start music, counting `Start()`, give three starts: Login, TpBattle and a
  // repeated Game keep what is playing.
  for (const char* scene : {"Login", "Menu", "TpBattle", "Menu", "Game", "Game", "Menu"}) {
    engine.Scenes().OnSceneLoaded.Raise(scene);
  }
  EXPECT_THAT(speaker.played, ElementsAre("music_menu", "music_game", "music_menu"));
}

TEST_F(AudioManagerTest, ChannelsAreReusedAndEveryLoopCanBeStopped) {
  Start();
  audio.OnButtonClick();
  audio.OnButtonClick();
  clock.Advance(1s);
  audio.OnTurnTimer();
  audio.OnTurnTimer();
  // One channel holds the music and two hold the overlapping clicks. After a second both clicks
  // have ended, so the two timer loops take over their channels: 1 + 2 = 3.
  EXPECT_THAT(speaker.channels, SizeIs(3));

  // Each stop ends one of the two loops, so two starts need two stops.
  audio.OnStopTurnTimer();
  EXPECT_THAT(speaker.Audible(), ElementsAre("music_menu", "turn_timer"));
  audio.OnStopTurnTimer();
  EXPECT_THAT(speaker.Audible(), ElementsAre("music_menu"));

  audio.OnTurnTimer();
  engine.SetPaused(true);
  EXPECT_THAT(speaker.Audible(), ElementsAre("music_menu"));
}

TEST_F(AudioManagerTest, TheRealSpeakerEndsAClipByItsLengthWithOrWithoutADevice) {
  const auto audio = DesktopEdges::OfThisMachine().audio;
  const auto channel = audio->CreateChannel();
  // Muted so that the test run makes no noise; a muted clip still counts as playing until its
  // length has passed.
  channel->SetMuted(true);
  channel->Play(":/assets/sounds/round_win.wav", 1, false);
  clock.Advance(1s);
  EXPECT_TRUE(channel->IsPlaying());
  clock.Advance(4s);
  EXPECT_FALSE(channel->IsPlaying());

  channel->Play(":/assets/sounds/absent.wav", 1, false);
  EXPECT_FALSE(channel->IsPlaying());
}

}  // namespace
}  // namespace velmora
