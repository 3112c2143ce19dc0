/*
 * Checks that the mixer adds clips sample by sample, limits the sum, repeats loops and reports
 * silence.
 */
#include <gmock/gmock.h>

#include <vector>

#include "platform/device/desktop/edges/Mixer.h"

namespace velmora {
namespace {

using testing::ElementsAre;

QByteArray Clip(const std::vector<int16_t>& samples) {
  return {reinterpret_cast<const char*>(samples.data()), std::ssize(samples) * 2};
}

TEST(MixerTest, AddsAnEffectToALoopWithoutOverflowingAndFallsSilent) {
  Mixer mixer;
  // Clips are told apart by the address of their owner, so the equal values do not matter.
  const int music = 0, effect = 0, broken = 0;
  mixer.Play(&music, {.samples = Clip({200, 400, 600}), .position = 4, .volume = 0.5, .loop = true});
  mixer.Play(&effect, {.samples = Clip({-1, 32'700})});
  mixer.Play(&broken, {.loop = true});

  std::vector<int16_t> out(4);
  EXPECT_TRUE(mixer.Fill(out));
  // Position 4 in a loop of three samples wraps to 1, so the music starts at 400 * 0.5 = 200, and
  // 200 - 1 = 199. Next, 300 + 32700 exceeds the 16-bit range and is held at 32767. The looping
  // clip without samples adds nothing.
  EXPECT_THAT(out, ElementsAre(199, INT16_MAX, 100, 200));
  EXPECT_TRUE(mixer.Fill(out));
  EXPECT_THAT(out, ElementsAre(300, 100, 200, 300));

  mixer.Stop(&music);
  EXPECT_FALSE(mixer.Fill(out));
  EXPECT_THAT(out, ElementsAre(0, 0, 0, 0));
}

}  // namespace
}  // namespace velmora
