#pragma once

#include <QPointF>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"

class QQuickItem;
class QQuickWindow;

namespace velmora {

/// What was waited for did not happen. The message says what the screen showed instead.
class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Plays the application as a person does, with real mouse and key events. `velmora-drive` runs it in real time and
/// the tests on their own clock.
///
/// A target is a control's `objectName` or its whole caption; `#N` after it picks the Nth match, from 0.
class Driver {
 public:
  static constexpr Duration kTapPatience = 10s;
  static constexpr Duration kPatience = 30s;

  /// `passTime` lets the application run for that long.
  explicit Driver(std::function<void(Duration)> passTime) : passTime_(std::move(passTime)) {}
  /// The `passTime` for an application on the system's clock.
  static void PassRealTime(Duration duration);

  /// Comes first, and again after each restart of the application.
  void Attach(QQuickWindow& window) { window_ = &window; }
  QQuickWindow& Window() const { return *window_; }

  /// Waits until the target is visible, enabled, at rest and uncovered, scrolling its list if need be.
  void Tap(const std::string& target, Duration patience = kTapPatience);
  /// At once, whatever is there.
  void TapAt(QPointF point);
  void Drag(const std::string& target, double fraction, Duration patience = kTapPatience);
  void Type(const std::string& text, Duration patience = kTapPatience);
  /// "back", "enter", "tab", or "clear", which empties the focused field.
  void Key(const std::string& name);
  void SetPaused(bool paused);

  void Wait(Duration duration) { passTime_(duration); }
  void WaitUntil(const std::string& what, const std::function<bool()>& holds, Duration patience = kPatience);
  void Expect(const std::string& text, Duration patience = kPatience);
  void ExpectScene(const std::string& name, Duration patience = kPatience);

  bool Shows(const std::string& text) const;
  bool CanTap(const std::string& target) const;
  std::vector<std::string> Texts() const;
  std::vector<std::string> Controls() const;
  void Shot(const std::string& file);

 private:
  using PointOn = std::function<QPointF(QQuickItem&)>;

  std::vector<QQuickItem*> Candidates(const std::string& target) const;
  QQuickItem& Reach(const std::string& target, const PointOn& pointOn, Duration patience);
  void SendMouse(int type, QPointF point);
  void SendKey(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {});

  QQuickWindow* window_ = nullptr;
  std::function<void(Duration)> passTime_;
  unsigned long eventTime_ = 0;
};

}  // namespace velmora
