/*
 * Runs a turn's countdown on the engine's fixed steps: Start subscribes a step that copies the
 * deadline's progress into the ring, and Halt, reached from the time-out, Stop and the destructor,
 * ends both step and sound.
 */
#include "table/shared/TurnClock.h"

#include "startup/audio/AudioManager.h"
#include "table/shared/Deadline.h"

namespace velmora {

void TurnClock::Start(int64_t turnTimeOut, std::string_view logTag, std::function<void()> onTimeOut) {
  Stop();
  const Deadline deadline(turnTimeOut);
  Log("[{0}] turnTimeOut = {1} : serverTime = {2} : timeOutInSec = {3}", logTag, turnTimeOut,
      TimeManager::Instance().serverTime, deadline.SpanMs());
  Show();
  steps_ = Engine::Instance().OnFixedStep.Subscribe([this, deadline, onTimeOut = std::move(onTimeOut)] {
    SetValue(deadline.Passed());
    if (Value() >= 1) {
      // Halt and not Stop, which would empty and hide the full ring.
      Halt();
      onTimeOut();
    } else if (IsWarning() && !std::exchange(isTurnSfxPlaying_, true)) {
      AudioManager::Instance().OnTurnTimer();
    }
  });
}

void TurnClock::Stop() {
  Halt();
  Hide();
  SetValue(0);
}

void TurnClock::Halt() {
  steps_.Reset();
  // All clocks share the sound, so only the one that started it may stop it.
  if (std::exchange(isTurnSfxPlaying_, false) && AudioManager::Exists()) AudioManager::Instance().OnStopTurnTimer();
}

}  // namespace velmora
