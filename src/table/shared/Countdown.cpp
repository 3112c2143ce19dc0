/*
 * Runs two routines side by side: CountTo compares the server clock with the deadline at each
 * fixed step, and starts PlaySounds whenever none is running.
 */
#include "table/shared/Countdown.h"

#include <algorithm>
#include <array>
#include <limits>

#include "startup/audio/AudioManager.h"
#include "startup/clock/TimeManager.h"

namespace velmora {

void Countdown::StartTimer(int64_t deadline) {
  timer_.Stop();
  timer_ = Run(CountTo(deadline));
}

Task<> Countdown::CountTo(int64_t deadline) {
  for (;;) {
    co_await FixedStep();
    const double left = TimeManager::Instance().SecondsUntil(deadline);
    if (left <= 0) break;

    // Capped before the cast, as a double beyond int's range has no defined result. 3.9 seconds
    // become 3.
    const int seconds = static_cast<int>(std::min<double>(left, std::numeric_limits<int>::max()));
    OnTick.Raise(seconds);
    if (!sounds_.IsRunning()) sounds_ = Run(PlaySounds(seconds));
  }
  OnElapsed.Raise();
}

Task<> Countdown::PlaySounds(int from) {
  static constexpr std::array kSounds{&AudioManager::OnTimerCountdown0, &AudioManager::OnTimerCountdown1,
                                      &AudioManager::OnTimerCountdown2, &AudioManager::OnTimerCountdown3};
  // From 3 the sounds 3, 2, 1 and 0 follow in one run; from 4 it just waits a second.
  if (from < std::ssize(kSounds)) {
    for (int second = from; second >= 0; --second) {
      (AudioManager::Instance().*kSounds[second])();
      co_await Seconds(1);
    }
  }
  co_await Seconds(1);
}

}  // namespace velmora
