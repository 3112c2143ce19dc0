/*
 * Checks the component life cycle: probes append each callback to one shared list of notes, and a
 * test compares the whole list, order included. The manual clock drives the engine, so frames and
 * waits happen when a test advances it. Two tests build a tree by hand and wake its root
 * themselves. The slider test stands apart and needs no engine.
 */
#include <gmock/gmock.h>

#include "platform/engine/View.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

class Probe : public Component {
 public:
  Probe(Component& owner, std::string name, Notes& notes, Event<>& ping)
      : Component(owner), name_(std::move(name)), notes_(notes), ping_(ping) {}
  using Component::EnableWith;

 private:
  void Note(const char* what) { notes_.push_back(name_ + what); }
  void Awake() override { Note(" awake"); }
  void OnEnable() override {
    Note(" enable");
    // OnDisable has no matching call: a disabled probe is expected to miss pings, so the base
    // class has to end this subscription.
    Listen(ping_, &Probe::OnPing);
  }
  void Start() override { Note(" start"); }
  void OnDisable() override { Note(" disable"); }
  void OnPing() { Note(" ping"); }

  std::string name_;
  Notes& notes_;
  Event<>& ping_;
};

struct TwoProbes : Component {
  TwoProbes(Notes& notes, Event<>& ping) : a(*this, "a", notes, ping), b(*this, "b", notes, ping) {}
  Probe a;
  Probe b;
};

class ComponentTest : public testing::Test {
 protected:
  ComponentTest() {
    engine.Scenes().Register("Probes", [this] { return std::make_unique<TwoProbes>(notes, ping); });
    engine.Scenes().Register("Empty", [] { return std::make_unique<Component>(); });
  }

  void Load(const std::string& name) {
    engine.Scenes().Load(name);
    clock.Advance(Engine::kFramePeriod);
  }

  // Declared before the engine, so they outlive it and the scene's probes, which keep references
  // to them.
  Notes notes;
  Event<> ping;
  ManualClock clock;
  Engine engine{clock};
};

TEST_F(ComponentTest, ASceneWakesEnablesAndStartsInOrder) {
  Load("Probes");
  EXPECT_THAT(notes, ElementsAre("a awake", "b awake", "a enable", "b enable", "a start", "b start"));
}

TEST_F(ComponentTest, ASceneTakesItsWaitsCallsAndSubscriptionsWithIt) {
  Load("Probes");
  notes.clear();
  Probe& probe = static_cast<TwoProbes*>(engine.Scenes().ActiveScene())->a;
  const Promise<> call;
  probe.Invoke(1, [this] { notes.emplace_back("waited"); });
  // A lambda's captures die with the closure at the end of this statement, while the coroutine
  // waits on, so its state comes in as parameters.
  probe.Run([](Promise<> pending, Notes* out) -> Task<> {
    co_await pending.Result();
    out->emplace_back("answered");
  }(call, &notes));

  Load("Empty");
  call.Resolve();
  ping.Raise();
  clock.Advance(2s);
  EXPECT_THAT(notes, ElementsAre("a disable", "b disable"));
}

TEST_F(ComponentTest, AComponentListensOnlyWhileItsPanelIsShown) {
  Panel panel;
  Component root;
  Probe probe(root, "p", notes, ping);
  probe.EnableWith(panel);
  root.Wake();
  for (int visit = 0; visit < 2; ++visit) {
    ping.Raise();
    panel.Show();
    // A frame must pass here for Start to run before the ping.
    clock.Advance(100ms);
    ping.Raise();
    panel.Hide();
  }
  EXPECT_THAT(notes,
              ElementsAre("p awake", "p enable", "p start", "p ping", "p disable", "p enable", "p ping", "p disable"));
}

TEST_F(ComponentTest, ARemovedRowRetiresAtOnceAndIsFreedLater) {
  Component root;
  Rows<Probe> rows;
  root.Wake();
  const QPointer<Probe> row = &rows.Add(root, "row", notes, ping);
  rows.Remove(*row);
  ping.Raise();
  // No start, because no frame passed before the removal.
  EXPECT_THAT(notes, ElementsAre("row awake", "row enable", "row disable"));
  EXPECT_TRUE(row);
  clock.Advance(5s);
  EXPECT_FALSE(row);
}

TEST_F(ComponentTest, QuittingWaitsForLastTasksButNotForEver) {
  bool exited = false;
  const auto onExit = engine.OnExit.Subscribe([&] { exited = true; });
  // The last task wants 60 s, yet the exit comes between 0.5 s and 1.5 s after Quit.
  const auto onQuit =
      engine.OnQuit.Subscribe([&] { engine.FinishBeforeExit([]() -> Task<> { co_await Seconds(60); }()); });
  engine.Quit();
  clock.Advance(500ms);
  EXPECT_FALSE(exited);
  clock.Advance(1s);
  EXPECT_TRUE(exited);
}

TEST(SliderTest, ItsEndsAreExactBeyondWhatADoubleHolds) {
  Slider slider;
  // The low end is 2^53 + 1, which a double rounds down by one. The high end is the int64_t
  // maximum, which it rounds up to 2^63, out of range.
  slider.SetRange(9'007'199'254'740'993, 9'223'372'036'854'775'807);
  slider.Drag(1);
  EXPECT_EQ(slider.Value(), 9'223'372'036'854'775'807);
  slider.Drag(-3);
  EXPECT_EQ(slider.Value(), 9'007'199'254'740'993);
}

}  // namespace
}  // namespace velmora
