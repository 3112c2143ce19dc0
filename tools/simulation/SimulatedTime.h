#pragma once

#include <QAnimationDriver>
#include <QPointer>
#include <QVariantAnimation>

#include <functional>

#include "platform/engine/ManualClock.h"

class QQuickWindow;

namespace velmora {

/// Time that passes as fast as the processor allows, frame by frame, for the engine, the house and QML's animations
/// alike. It stands still while a real request is on its way, so no time-out depends on how busy the machine is.
class SimulatedTime : private QAnimationDriver {
 public:
  SimulatedTime();
  ~SimulatedTime() override;

  /// From now on the window is laid out every frame but painted only now and then.
  void Pace(QQuickWindow& window);
  void Pass(Duration duration);

  ManualClock clock;
  std::function<bool()> isNetworkBusy = [] { return false; };

 private:
  qint64 elapsed() const override { return clock.Elapsed() / 1ms; }
  bool eventFilter(QObject* watched, QEvent* event) override;
  void Settle();

  /// Without a running animation Qt would stop asking this driver, and QML's timers would stall.
  QVariantAnimation endless_;
  QPointer<QQuickWindow> window_;
  Duration paintedAt_{};
  bool painting_ = false;
};

}  // namespace velmora
