#pragma once

#include <QObject>
#include <QString>

#include <string>

#include "platform/engine/Event.h"

namespace velmora {

/// For a widget that starts out of sight: `WIDGET(Label, hint, kHidden)`.
enum Visibility { kHidden, kShown };

/// The state of one thing on screen. C++ writes it and QML binds to it; neither knows more of the other.
class Widget : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool visible READ IsVisible NOTIFY changed)

 public:
  explicit Widget(Visibility visibility = kShown) : visible_(visibility == kShown) {}

  bool IsVisible() const { return visible_; }
  virtual void SetVisible(bool visible) {
    if (Set(visible_, visible)) OnVisibleChanged.Raise(visible);
  }
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  Event<bool> OnVisibleChanged;

 signals:
  void changed();

 protected:
  /// Stores the value and tells QML, if it is a new one.
  template <class T>
  bool Set(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    emit changed();
    return true;
  }

 private:
  bool visible_;
};

}  // namespace velmora
