/*
 * Moves the clock, Qt's animations and the event loop on together, at most one frame at a time.
 * After each step Settle delivers events, waits for the network in real time and lays out the
 * window. The event filter swallows the window's own update requests and lets only Settle's
 * through.
 */
#include "tools/simulation/SimulatedTime.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQuickWindow>
#include <QThread>

#include <private/qquickwindow_p.h>

#include "platform/engine/Engine.h"

namespace velmora {
namespace {

constexpr Duration kPaintPeriod = 1s;
/// Real time; a loopback request that takes this long is lost.
constexpr auto kNetworkPatience = 20s;

}  // namespace

SimulatedTime::SimulatedTime() {
  install();
  endless_.setStartValue(0);
  endless_.setEndValue(1);
  endless_.setLoopCount(-1);
  endless_.start();
  QCoreApplication::processEvents();
}

SimulatedTime::~SimulatedTime() {
  endless_.stop();
  QCoreApplication::processEvents();
}

void SimulatedTime::Pace(QQuickWindow& window) {
  window_ = &window;
  window.installEventFilter(this);
}

bool SimulatedTime::eventFilter(QObject* /*watched*/, QEvent* event) {
  return event->type() == QEvent::UpdateRequest && !painting_;
}

void SimulatedTime::Pass(Duration duration) {
  const Duration end = clock.Elapsed() + duration;
  do {
    // The last step is cut to what is left. A duration of 0 still runs one step.
    clock.Advance(std::min(Engine::kFramePeriod, end - clock.Elapsed()));
    advance();
    Settle();
  } while (clock.Elapsed() < end);
}

void SimulatedTime::Settle() {
  QCoreApplication::processEvents();
  for (const QDeadlineTimer patience(kNetworkPatience); isNetworkBusy() && !patience.hasExpired();) {
    QThread::usleep(20);
    QCoreApplication::processEvents();
  }
  // Deferred deletions wait for a return to the event loop, so during a long Pass they would pile
  // up.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (!window_) return;

  // Layout normally comes with painting, which the filter holds back, so it is done here each
  // frame.
  QQuickWindowPrivate::get(window_)->polishItems();
  if (clock.Elapsed() - paintedAt_ >= kPaintPeriod) {
    paintedAt_ = clock.Elapsed();
    QEvent paint(QEvent::UpdateRequest);
    painting_ = true;
    QCoreApplication::sendEvent(window_, &paint);
    painting_ = false;
  }
}

}  // namespace velmora
