#include "core/navigation/OpenSceneManager.h"
#include "core/state/CustomGameManager.h"
#include "support/ScriptedGame.h"
#include "tools/fuzz/Recordings.h"
#include "tools/fuzz/Target.h"

namespace velmora::fuzz {
namespace {

constexpr auto kMatchId = "m1";
constexpr Duration kLongestWait = 8s;
constexpr Duration kLongestRun = 2min;
/// The engine runs every frame of a wait, but QML's animations move in strides of this.
constexpr Duration kStride = 2s;

/// The whole application, signed in. Any warning of Qt or QML is a failure.
///
///     ["message", opcode, body]  ["notify", code, content]  ["wait", ms]  ["drop"]  ["resume"]
///     ["tap", control]           by name, or by its place among those that can be tapped
class Game final : public ScriptedGame {
 public:
  Game() {
    SignIn();
    server.AcceptJoins();
  }
  ~Game() override { Kill(); }

  void Play(const std::string& scene, std::string_view script) {
    Enter(scene);
    const Duration end = time.clock.Elapsed() + kLongestRun;
    const int64_t shift = time.clock.NowMs() - ManualClock::kDefaultStartMs;
    for (const Step& step : StepsOf(script)) {
      if (time.clock.Elapsed() >= end || Engine::Instance().Scenes().ActiveSceneName() != scene) break;
      Take(ShiftTimes(step, shift));
    }
    for (const std::string& line : std::exchange(log, {})) CheckLogLine(line);
    server.ClearRecords();
  }

  /// Whether the next script would find it as good as new.
  bool IsFit() const { return server.IsConnected() && time.clock.Elapsed() < 5h; }

 private:
  void TestBody() override {}

  void Enter(const std::string& scene) {
    CustomGameManager& game = CustomGameManager::Instance();
    game.CleanAllMatchData();
    game.AdoptJoinedMatch({.match_id = kMatchId, .label = "{}"});
    game.SetCurrentChips(100'000);
    game.isChangingScene = true;
    OpenSceneManager::Instance().LoadScene(scene);
    player.WaitUntil("the scene's start", [&] { return !game.isChangingScene; });
  }

  void Take(const Step& step) {
    if (step.Is("message")) server.PushMatchState(kMatchId, step.Number(1), step.Text(2));
    if (step.Is("notify")) server.PushNotification(static_cast<int>(step.Number(1)), step.Text(2));
    if (step.Is("drop")) server.Drop();
    if (step.Is("tap")) Tap(step);
    if (step.Is("resume")) {
      player.SetPaused(true);
      player.SetPaused(false);
    }
    for (Duration left = step.Is("wait") ? step.Time(1, kLongestWait) : 0s; left > 0s; left -= kStride) {
      time.clock.Advance(std::min(left, kStride));
      time.Pass(0s);
    }
    Pass(Engine::kFramePeriod);
  }

  void Tap(const Step& step) {
    std::string control = step.Text(1);
    if (step.At(1).GetKind() == Json::Kind::Integer) {
      const std::vector<std::string> controls = player.Controls();
      if (!controls.empty()) control = controls[step.Choice(1, controls.size())];
    }
    try {
      if (player.CanTap(control)) player.Tap(control, 100ms);
    } catch (const DriveError&) {
      // It is on the move.
    }
  }
};

/// Starting the application takes as long as many scripts, so one serves them in turn, each in a newly loaded scene.
class SceneTarget final : public Target {
 public:
  SceneTarget(std::string scene, std::vector<std::string> (*record)()) : scene_(std::move(scene)), record_(record) {}

  std::vector<std::string> Examples() const override { return record_(); }

  void Run(std::string_view input) override {
    if (!game_ || !game_->IsFit()) game_.emplace();
    game_->Play(scene_, input);
  }

 private:
  std::string scene_;
  std::vector<std::string> (*record_)();
  std::optional<Game> game_;
};

}  // namespace

std::unique_ptr<Target> MakeTableTarget() { return std::make_unique<SceneTarget>("Game", RecordTables); }

std::unique_ptr<Target> MakeBattleTarget() { return std::make_unique<SceneTarget>("TpBattle", RecordBattles); }

}  // namespace velmora::fuzz
