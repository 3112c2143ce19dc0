/*
 * Tests the loading overlay's timers and the panel stack behind the back key. The loading tests
 * step the clock around the moments when the overlay should go, and the stack tests compare a
 * short text from Showing after each move.
 */
#include <gmock/gmock.h>

#include "support/CoreRig.h"
#include "support/Heard.h"

namespace velmora {
namespace {

using namespace testing;

struct LoadingTest : Test, CoreRig {
  // An overlay on its way out can still be visible, so both conditions are needed.
  bool IsUp() const { return loading.overlay.IsVisible() && !loading.overlay.IsLeaving(); }
};

TEST_F(LoadingTest, GivesUpTenSecondsAfterItWasLastShown) {
  loading.ShowLoadingPanel("One", LoadingManager::FULL);
  clock.Advance(6s);
  loading.ShowLoadingPanel("Two", LoadingManager::LIGHT);
  clock.Advance(5s);
  // Shown again at 6 s, the overlay is due to go at 16 s. Changing the text at 11 s does not
  // extend that: it is up at 15.9 s and gone at 16.4 s.
  loading.SetLoadingText("Three");
  clock.Advance(4900ms);
  EXPECT_TRUE(IsUp());
  clock.Advance(500ms);
  EXPECT_FALSE(loading.overlay.IsVisible());
  EXPECT_EQ(loading.loadingText.Text(), "");
}

TEST_F(LoadingTest, ADelayedHideComesWhateverIsShownMeanwhile) {
  loading.ShowBriefly("Done");
  clock.Advance(400ms);
  loading.ShowLoadingPanel("Next", LoadingManager::FULL);
  // The hide set by ShowBriefly falls between 650 and 750 ms, and the panel shown at 400 ms does
  // not cancel it.
  clock.Advance(250ms);
  EXPECT_TRUE(IsUp());
  clock.Advance(100ms);
  EXPECT_FALSE(IsUp());
}

TEST_F(LoadingTest, ShowingBringsItBackFromItsWayOutAndHidingItWhileHiddenDoesNothing) {
  // If this scheduled a hide, the panel shown next would be gone within the second.
  loading.FinishWith("Nobody is waiting");
  loading.ShowLoadingPanel("One", LoadingManager::FULL);
  clock.Advance(1s);
  EXPECT_TRUE(IsUp());

  loading.HideLoadingPanel(false, 0.7);
  clock.Advance(100ms);
  ASSERT_TRUE(loading.overlay.IsLeaving());
  // Showing has to stop the fade already under way and restore full opacity.
  loading.ShowLoadingPanel("Two", LoadingManager::FULL);
  clock.Advance(2s);
  EXPECT_TRUE(IsUp());
  EXPECT_EQ(loading.overlay.Color().alpha(), 255);
  EXPECT_EQ(loading.loadingText.Text(), "Two");
}

struct PanelStackTest : Test, CoreRig {
  /// A letter for each panel that is up, a dash for one on its way out.
  std::string Showing() const {
    const auto mark = [](const FadePanel& panel, const char* name) {
      // Leaving is tested first because a leaving panel may still count as visible.
      return panel.IsLeaving() ? "-" : panel.IsVisible() ? name : "";
    };
    return std::string(mark(a, "a")) + mark(b, "b") + mark(c, "c");
  }

  OpenSceneManager& scenes = core.sceneManager;
  FadePanel a;
  FadePanel b;
  FadePanel c;
};

TEST_F(PanelStackTest, TheBackKeyRetracesTheWayIn) {
  scenes.OpenPanel(a);
  scenes.OpenPanel(b);
  // Reopening a puts b away, and c is appended to that same step. One back press therefore undoes
  // both and turns "ac" into "ab". The last press finds an empty stack and changes nothing.
  scenes.OpenPanel(a);
  scenes.AppendPanel(c);
  for (const char* expected : {"ac", "ab", "a", "", ""}) {
    EXPECT_EQ(Showing(), expected);
    engine.PressBack();
    clock.Advance(1s);
  }
}

TEST_F(PanelStackTest, OnlyTheLastStepOfARewindIsAnimated) {
  for (Panel* panel : {&a, &b, &c}) scenes.OpenPanel(*panel);
  scenes.RewindOpenPanels(2);
  EXPECT_EQ(Showing(), "a-");
  clock.Advance(1s);

  auto destroyed = std::make_unique<Panel>();
  scenes.OpenPanel(*destroyed);
  destroyed.reset();
  // Three steps are asked for with two panels opened, one of them destroyed. The rewind has to
  // pass over the dead one and stop at the empty stack.
  scenes.RewindOpenPanels(3);
  EXPECT_EQ(Showing(), "");
}

TEST_F(PanelStackTest, ALoadEmptiesTheStackAndNamesTheSceneThatWon) {
  for (const char* name : {"Menu", "Game"})
    engine.Scenes().Register(name, [] { return std::make_unique<Component>(); });
  Heard loads(scenes.OnLoadSceneSuccess);
  scenes.OpenPanel(a);
  scenes.LoadScene("Game");
  // Asked for before the clock moves, this load replaces the one for Game, which raises no event
  // of its own.
  scenes.LoadScene("Menu");
  EXPECT_EQ(scenes.currentScene, "");
  clock.Advance(50ms);
  scenes.LoadScene("Game");
  clock.Advance(50ms);
  // Panel a stays up because the load took it off the stack, so the back key has nothing to close.
  engine.PressBack();
  EXPECT_EQ(Showing(), "a");
  EXPECT_EQ(scenes.currentScene, "Game");
  EXPECT_THAT(loads.raised, ElementsAre(FieldsAre("Menu", ""), FieldsAre("Game", "Menu")));
}

}  // namespace
}  // namespace velmora
