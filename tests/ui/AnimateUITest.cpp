/*
 * Steps AnimateUI panels through their motions with a manual clock and checks offset, scale,
 * colour and visibility. The shared slider comes in from the left, rests in place and leaves
 * downwards, and it must give up the engine's updates when it rests or is hidden. The frame counts
 * are exact, because a motion ends on the first frame that takes its progress above one.
 */
#include <gmock/gmock.h>

#include "platform/engine/Engine.h"
#include "ui/motion/Panels.h"

namespace velmora {
namespace {

const QPointF kLeft(-1, 0);
const QPointF kRest(0, 0);
const QPointF kBelow(0, 1);

class AnimateUITest : public testing::Test {
 protected:
  /// Half a second is just under 30 frames.
  void Frames(int count) { clock.Advance(count * Engine::kFramePeriod); }

  ManualClock clock;
  Engine engine{clock};
  AnimateUI slider{{.startTransform = kLeft, .normalTransform = kRest, .endTransform = kBelow}};
};

TEST_F(AnimateUITest, SlidesInAndOutThenHidesItselfAndItsParent) {
  Panel parent(kShown);
  slider.settings.parent = &parent;
  slider.settings.deactiveParentOnEnd = true;

  slider.SetActive(true);
  EXPECT_EQ(slider.Offset(), kLeft);
  Frames(6);
  // Six of 30 frames are a progress of 0.2, eased to 3 * 0.2^2 - 2 * 0.2^3 = 0.104, so the offset
  // is -1 + 0.104. A linear slide would be at -0.8.
  EXPECT_NEAR(slider.Offset().x(), -0.896, 0.001) << "eased, not linear";
  Frames(24);
  EXPECT_EQ(slider.Offset(), kRest);
  EXPECT_FALSE(engine.OnUpdate.HasSubscribers());

  slider.Close();
  Frames(29);
  EXPECT_TRUE(slider.IsVisible() && parent.IsVisible());
  Frames(1);
  EXPECT_EQ(slider.Offset(), kBelow);
  EXPECT_FALSE(slider.IsVisible() || parent.IsVisible());
}

TEST_F(AnimateUITest, AMotionEndsOnlyOnceItsProgressExceedsOne) {
  slider.settings.swipeDuration = 2 * ToSeconds(Engine::kFramePeriod);
  slider.Show();
  // After two frames the progress is exactly 1, which does not end the motion yet.
  Frames(2);
  EXPECT_TRUE(slider.IsMoving());
  Frames(1);
  EXPECT_FALSE(slider.IsMoving());
}

TEST_F(AnimateUITest, WithoutMarkersItStillFadesInButNeverLeaves) {
  AnimateUI panel({.fadeIn = true});
  panel.SetActive(true);
  EXPECT_EQ(panel.Color(), QColor(Qt::black));
  Frames(30);
  // There is no endTransform to leave by, so the panel stays visible.
  panel.SetActive(false);
  Frames(60);
  EXPECT_EQ(panel.Color(), QColor(Qt::white));
  EXPECT_TRUE(panel.IsVisible());
}

TEST_F(AnimateUITest, SetActiveReplaysAShownPanelAndShowRescuesOnlyALeavingOne) {
  slider.Show();
  Frames(30);
  slider.Show();
  EXPECT_EQ(slider.Offset(), kRest);
  slider.SetActive(true);
  EXPECT_EQ(slider.Offset(), kLeft);

  slider.Close();
  Frames(10);
  // Ten frames into the exit, Show cancels it. Otherwise the panel would be hidden well before the
  // 60 frames are over.
  slider.Show();
  Frames(60);
  EXPECT_TRUE(slider.IsVisible());
  EXPECT_EQ(slider.Offset(), kRest);
}

TEST_F(AnimateUITest, AHiddenPanelTakesNoFramesAndResumesItsMotion) {
  slider.settings.startOnEnable = false;
  slider.Show();
  slider.PlayAnim();
  Frames(15);
  slider.Hide();
  EXPECT_FALSE(engine.OnUpdate.HasSubscribers());
  Frames(60);
  slider.Show();
  Frames(1);
  // The 60 hidden frames do not count: this is frame 16 of 30, eased to 0.55.
  EXPECT_NEAR(slider.Offset().x(), -0.45, 0.001);
}

TEST_F(AnimateUITest, OvershootsOnAppearingAndBouncesOut) {
  AnimateUI panel({.scaleIn = true, .bounceOnAppear = true});
  panel.Bounce1();
  panel.Show();
  Frames(29);
  EXPECT_NEAR(panel.Scale(), 1.1, 0.01);
  Frames(10);
  EXPECT_DOUBLE_EQ(panel.Scale(), 1);

  panel.BounceAndExit(1, 1.2, 0.1);
  // Eight frames are enough to reach the 1.2 passed in, and 31 more, just over half a second, to
  // hide the panel.
  Frames(8);
  EXPECT_DOUBLE_EQ(panel.Scale(), 1.2);
  Frames(31);
  EXPECT_FALSE(panel.IsVisible());
}

TEST_F(AnimateUITest, SwitchesALinkedPanelOnlyIfThatHasMotions) {
  FadePanel animated(kShown);
  Panel plain(kShown);
  slider.settings.deactivateOtherPanelOnStart = slider.settings.activateOtherPanelOnEnd = true;

  // The cast gives both entries the same type, which the braced list needs.
  for (Panel* other : {static_cast<Panel*>(&animated), &plain}) {
    slider.settings.otherPanel = other;
    slider.SetActive(true);
    Frames(30);
    EXPECT_EQ(other->IsVisible(), other == &plain);
    slider.SetActive(false);
    // No frame has passed, so the other panel is there as soon as the slider starts to leave.
    EXPECT_TRUE(other->IsVisible());
  }
}

}  // namespace
}  // namespace velmora
