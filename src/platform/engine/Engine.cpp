/*
 * Turns ticks of the injected clock into frames of scaled game time. Each tick measures the real
 * time passed, advances the game clock by it and raises the frame events in a fixed order.
 * Quitting relies on the same frames, since the exit task waits for their ends.
 */
#include "platform/engine/Engine.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace velmora {
namespace {

/// After a stall the game goes on where it was, instead of racing through what it missed.
constexpr Duration kLongestFrame = 333ms;
constexpr Duration kExitGrace = 1s;

}  // namespace

Engine::Engine(Clock& clock)
    : clock_(clock),
      startedAt_(clock.Elapsed()),
      lastFrameAt_(startedAt_),
      frames_(clock.Every(kFramePeriod, [this] { RunFrame(); })),
      fixedSteps_(gameClock_.Every(kFixedStep, [this] { OnFixedStep.Raise(); })) {}

void Engine::RunFrame() {
  const Duration now = clock_.Elapsed();
  // The exchange stores the uncapped time, so a stall of 2 s yields one frame of 333 ms and the
  // rest is dropped.
  const Duration real = std::min(now - std::exchange(lastFrameAt_, now), kLongestFrame);
  delta_ = std::chrono::round<Duration>(real * timeScale_);

  scenes_.ApplyPendingLoad();
  OnFrameBegin.Raise();
  // Fixed steps and timed waits fire inside this call.
  gameClock_.Advance(delta_);
  OnUpdate.Raise();
  OnFrameEnd.Raise();
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) != paused) OnPause.Raise(paused);
}

void Engine::PressBack() {
  Guarded("Engine/PressBack", [this] { OnBackKey.Raise(); });
}

void Engine::Quit() {
  if (std::exchange(quitting_, true)) return;
  OnQuit.Raise();
  tasks_.Run(ExitWhenFinished());
}

void Engine::FinishBeforeExit(Task<> task) { lastWishes_.push_back(tasks_.Run(std::move(task))); }

Task<> Engine::ExitWhenFinished() {
  const Duration deadline = clock_.Elapsed() + kExitGrace;
  // Waits for at least one frame end. The deadline is in real time, so a time scale of zero cannot
  // hold up the exit.
  do {
    co_await EndOfFrame();
  } while (clock_.Elapsed() < deadline && std::ranges::any_of(lastWishes_, &Routine::IsRunning));
  OnExit.Raise();
}

Wait Seconds(double seconds) {
  // A zero or negative delay still waits for the next frame.
  const Duration delay = FromSeconds(seconds);
  return delay > Duration::zero() ? Delay(Engine::Instance().GameClock(), delay) : NextFrame();
}

Wait FixedStep() { return Next(Engine::Instance().OnFixedStep); }

Wait NextFrame() { return Next(Engine::Instance().OnFrameBegin); }

Wait EndOfFrame() { return Next(Engine::Instance().OnFrameEnd); }

}  // namespace velmora
