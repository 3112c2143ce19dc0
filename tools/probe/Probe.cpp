/*
 * Drives the application through its own controls and prints each measurement as a line of name
 * and value. The window's frame swaps are passed on as an event, and each measurement subscribes
 * to it for as long as it runs, so times are taken when a picture is out and not when the code
 * asked for it. The start has to be measured first, as it looks for the first frame. Measuring
 * play includes loading the table, which in turn includes signing up.
 */
#include "tools/probe/Probe.h"

#include <QQuickWindow>

#include <fmt/core.h>

#include "app/scenes/GameScene.h"
#include "common/Opcodes.h"
#include "core/navigation/LoadingManager.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "tools/probe/Usage.h"

namespace velmora::bench {
namespace {

// Keeps the work left over from opening the menu out of the idle figures.
constexpr Duration kSettlingTime = 3s;
constexpr Duration kIdleTime = 20s;
constexpr int kDeals = 3;
constexpr Duration kLongestHand = 120s;

void Note(const char* name, double value) { fmt::print("{} {}\n", name, value); }

bool IsIn(const std::string& scene) { return Engine::Instance().Scenes().ActiveSceneName() == scene; }

// Null unless a table is the active scene. The checks below use it without asking, so they may run
// only once the table is there.
GameScene* Table() { return qobject_cast<GameScene*>(Engine::Instance().Scenes().ActiveScene()); }

bool IsDealing() { return Table()->seatController.GetRoundStartAnimationStatus(); }

// Only full tables are measured, so that the deals can be compared.
bool IsDealingToNine() { return IsDealing() && Table()->seatController.GetPlayingPlayerCount() == 9; }

// A panel on its way out no longer counts, or a turn just answered would be taken for a new one.
bool IsMyTurn() {
  const auto& bar = Table()->pokerPlayerActionView;
  return bar.playStatePanel.IsVisible() && !bar.playStatePanel.IsLeaving();
}

/// Follows each change of turn, which always changes the picture, from the socket to the screen.
class TurnWatch {
 public:
  // A turn is stamped on arrival, counts the engine frames that begin after it, and is reported at
  // a swap. One that arrives at 100 ms and is painted at 130 after two frames gives messageMs 30
  // and messageFrames 2.
  explicit TurnWatch(Event<>& onFrame)
      : arrival_(HalvexSessionManager::Instance()._Socket().OnMatchState.Subscribe([this](const auto& message) {
          // A turn that comes during the deal is held back on purpose.
          if (message.opcode == ClientMatchOpcodes::Turn && !IsDealing()) waiting_.push_back({NowMs()});
        })),
        engineFrame_(Engine::Instance().OnFrameBegin.Subscribe([this] {
          for (Turn& turn : waiting_) ++turn.frames;
        })),
        painted_(onFrame.Subscribe([this] {
          // While messages are queued the turn may not have been handled yet, so this picture need
          // not show it.
          if (!CustomGameManager::Instance().matchStateQueue.empty()) return;
          for (const Turn& turn : std::exchange(waiting_, {})) {
            Note("messageMs", NowMs() - turn.arrivedAtMs);
            Note("messageFrames", turn.frames);
          }
        })) {}

 private:
  struct Turn {
    double arrivedAtMs;
    int frames = 0;
  };

  // Declared before the subscriptions, whose handlers use it, so it is built before them and
  // destroyed after them.
  std::vector<Turn> waiting_;
  Subscription arrival_, engineFrame_, painted_;
};

}  // namespace

Probe::Probe(const LaunchOptions& options, double spawnedAtMs) : spawnedAtMs_(spawnedAtMs), game_(options) {
  QQuickWindow& window = game_.application.Window();
  player_.Attach(window);
  // The signal may come from Qt's render thread. With `receiver_` as its context the handler runs
  // in that object's thread, and the connection ends with it.
  QObject::connect(&window, &QQuickWindow::frameSwapped, &receiver_, [this] { onFrame_.Raise(); });
}

void Probe::SignUp() {
  player_.Tap("GuestLoginBtnClick");
  player_.Type("Asha");
  player_.Tap("OnSubmit");
  player_.Tap("collectBonusBtn");
  WaitForBareScene("Menu");
}

void Probe::MeasureStart() {
  // Each is set once, at the first time its condition holds, and later frames leave it alone.
  std::optional<double> firstFrameAt, menuPaintedAt, overlayLeavingAt;
  const auto painted = onFrame_.Subscribe([&] {
    if (!firstFrameAt) {
      firstFrameAt = NowMs();
      Note("firstFrameProcessorMs", ProcessorMs());
    }
    if (!menuPaintedAt && IsIn("Menu")) {
      menuPaintedAt = NowMs();
      Note("menuProcessorMs", ProcessorMs());
    }
  });
  const auto frameEnded = Engine::Instance().OnFrameEnd.Subscribe([&] {
    if (!overlayLeavingAt && IsIn("Menu") && LoadingManager::Instance().overlay.IsLeaving()) overlayLeavingAt = NowMs();
  });
  WaitForBareScene("Menu");
  player_.WaitUntil("a usable Menu", [&] { return menuPaintedAt && player_.CanTap("teenPattiBtn"); });

  // The overlay stays for a set time before it leaves, and that is taken off again: leaving at
  // 5000 ms after half a second's linger would mean an answer at 4500. The menu counts from the
  // later of that answer and its first picture.
  const double answeredAt = overlayLeavingAt.value() - LoadingManager::kLingerSeconds * 1000;
  Note("firstFrameMs", *firstFrameAt - spawnedAtMs_);
  Note("menuMs", std::max(answeredAt, *menuPaintedAt) - spawnedAtMs_);
}

void Probe::MeasureIdleMenu() {
  WaitForBareScene("Menu");
  player_.Wait(kSettlingTime);
  int frames = 0;
  const auto painted = onFrame_.Subscribe([&] { ++frames; });
  const double from = NowMs();
  const double usedBefore = ProcessorMs();
  player_.Wait(kIdleTime);
  // Divided by the time that really passed, as the wait may overrun: 400 ms of processor time in
  // 20 s is 2 percent.
  Note("idlePercent", 100 * (ProcessorMs() - usedBefore) / (NowMs() - from));
  Note("idleFrames", frames);
}

void Probe::MeasureTableLoad() {
  SignUp();
  player_.Tap("pokerBtn");
  WaitForBareScene("Menu");

  double from = 0;
  double usedBefore = 0;
  // The count starts when the old scene begins to go, which leaves out the tap itself.
  const auto unloading = Engine::Instance().Scenes().OnSceneUnloading.Subscribe([&] {
    from = NowMs();
    usedBefore = ProcessorMs();
  });
  bool shown = false;
  const auto painted = onFrame_.Subscribe([&] {
    // The scene can be painted before its data is in; until then `max_players` is 0.
    if (shown || !Table() || Table()->gameController.currentTableInfoModel.max_players == 0) return;
    shown = true;
    Note("tableMs", NowMs() - from);
    Note("tableProcessorMs", ProcessorMs() - usedBefore);
  });
  player_.Tap("joinBtn");
  player_.WaitUntil("the table", [&] { return shown; });
  WaitForBareScene("Game");
}

void Probe::MeasurePlay() {
  MeasureTableLoad();
  player_.Tap("SIT");
  player_.Tap("BuyIn");
  player_.WaitUntil("a seat", [] { return Table()->seatController.IsPlayerSitting(); });

  const TurnWatch turns(onFrame_);
  for (int deal = 0; deal < kDeals; ++deal) {
    // Plays on until nine are dealt in. If the player's turn comes first, a fold gets that hand
    // over with, and the wait begins again.
    while (!IsDealingToNine()) {
      player_.WaitUntil("a deal to nine", [] { return IsDealingToNine() || IsMyTurn(); }, kLongestHand);
      if (!IsDealingToNine()) player_.Tap("foldBtn");
    }
    double usedBefore = ProcessorMs();
    const auto painted = onFrame_.Subscribe([&] {
      const double used = ProcessorMs();
      // Processor time between two swaps, not the time between them. The exchange makes each
      // reading the base of the next: 100, then 112, gives 12.
      Note("frameMs", used - std::exchange(usedBefore, used));
    });
    const double from = NowMs();
    player_.WaitUntil("the end of the deal", [] { return !IsDealing(); });
    Note("dealMs", NowMs() - from);
    Note("residentMiB", MemoryMiB("VmRSS:"));
    Note("privateMiB", MemoryMiB("RssAnon:"));
  }
}

void Probe::Quit() {
  bool exited = false;
  // Subscribed before quitting, or an exit raised during the call would be missed.
  const auto onExit = Engine::Instance().OnExit.Subscribe([&] { exited = true; });
  Engine::Instance().Quit();
  player_.WaitUntil("the exit", [&] { return exited; });
}

void Probe::WaitForBareScene(const std::string& name) {
  player_.WaitUntil(name + " without the overlay",
                    [&] { return IsIn(name) && !LoadingManager::Instance().overlay.IsVisible(); });
}

}  // namespace velmora::bench
