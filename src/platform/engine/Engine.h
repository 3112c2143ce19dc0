#pragma once

#include <QObject>

#include "platform/engine/Event.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/SceneDirector.h"
#include "platform/engine/Singleton.h"
#include "platform/engine/Wait.h"

namespace velmora {

/// The frame loop and game time. A frame runs, in this order: a pending scene change, the `Start` of new components,
/// fixed steps and timed waits in the order they are due, `Update`, and the end-of-frame waits. Frames draw nothing
/// themselves: the window repaints only when a widget has changed.
class Engine : public Singleton<Engine> {
 public:
  static constexpr Duration kFramePeriod = 16'667us;
  static constexpr Duration kFixedStep = 20ms;

  explicit Engine(Clock& clock);

  /// The injected clock, for what the time scale must not touch.
  Clock& RealClock() { return clock_; }
  Clock& GameClock() { return gameClock_; }
  SceneDirector& Scenes() { return scenes_; }

  /// Game time in seconds: of this frame, and since the start.
  double DeltaTime() const { return ToSeconds(delta_); }
  double Time() const { return ToSeconds(gameClock_.Elapsed()); }
  double RealtimeSinceStartup() const { return ToSeconds(clock_.Elapsed() - startedAt_); }
  void SetTimeScale(double scale) { timeScale_ = scale; }

  /// Going to the background and coming back.
  void SetPaused(bool paused);
  void PressBack();

  /// Calls the quit hooks, gives what they hand to `FinishBeforeExit` a moment, then raises `OnExit`.
  void Quit();
  void FinishBeforeExit(Task<> task);

  Event<> OnFrameBegin;
  Event<> OnFixedStep;
  Event<> OnUpdate;
  Event<> OnFrameEnd;
  Event<bool> OnPause;
  Event<> OnBackKey;
  Event<> OnQuit;
  Event<> OnExit;

 private:
  void RunFrame();
  Task<> ExitWhenFinished();

  Clock& clock_;
  ManualClock gameClock_;
  Duration startedAt_;
  Duration lastFrameAt_;
  Duration delta_{};
  double timeScale_ = 1;
  bool paused_ = false;
  bool quitting_ = false;
  Subscription frames_;
  Subscription fixedSteps_;
  SceneDirector scenes_;
  std::vector<Routine> lastWishes_;
  TaskScope tasks_;
};

/// Waits for tasks, all in game time.
Wait Seconds(double seconds);
Wait FixedStep();
Wait NextFrame();
Wait EndOfFrame();

}  // namespace velmora
