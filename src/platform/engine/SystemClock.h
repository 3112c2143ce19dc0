#pragma once

#include <QTimer>

#include "platform/engine/Clock.h"

namespace velmora {

/// Real time. Its timers fire from the event loop, which sleeps until the next one is due.
class SystemClock final : public Clock {
 public:
  SystemClock();

  Duration Elapsed() const override;
  int64_t NowMs() const override;

 private:
  void OnTimerSet() override;
  void FireDueTimers();

  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  QTimer alarm_;
};

}  // namespace velmora
