#pragma once

#include <QObject>

#include <functional>
#include <string>

#include "platform/engine/Subscription.h"
#include "ui/motion/Easing.h"

namespace velmora {

/// What flies, and between which two `FlightAnchor`s.
struct Flight {
  /// "chips", "card", or one of the `FlightLayer`'s own templates.
  std::string kind = "chips";
  std::string text;
  std::string start;
  std::string end;

  EaseCurve easeCurve = EaseInOut;
  bool scaleAnim = false;
  double startScale = 1;
  double endScale = 1;
  bool rotateAnim = false;
};

/// One thing in flight. It knows only how far along it is; QML turns that into a place between the anchors.
class MoveItem : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString kind READ QmlKind CONSTANT)
  Q_PROPERTY(QString text READ QmlText CONSTANT)
  Q_PROPERTY(QString start READ QmlStart CONSTANT)
  Q_PROPERTY(QString end READ QmlEnd CONSTANT)
  Q_PROPERTY(double progress READ Progress NOTIFY moved)
  Q_PROPERTY(double scale READ Scale NOTIFY moved)
  Q_PROPERTY(double rotation READ Rotation NOTIFY moved)

 public:
  MoveItem(Flight flight, std::function<void(MoveItem&)> onArrival)
      : flight_(std::move(flight)), onArrival_(std::move(onArrival)) {}

  /// Starts the flight. It ends on the first frame after `durationToMove` seconds of game time.
  void Animate(double durationToMove);

  const Flight& Route() const { return flight_; }
  /// Eased, from 0 at the start to 1 at the end.
  double Progress() const { return Ease(flight_.easeCurve, time_); }
  double Scale() const { return flight_.scaleAnim ? Lerp(flight_.startScale, flight_.endScale, Progress()) : 1; }
  /// Degrees, clockwise.
  double Rotation() const { return rotation_; }

 signals:
  void moved();

 private:
  void Update(double durationToMove);

  QString QmlKind() const { return QString::fromStdString(flight_.kind); }
  QString QmlText() const { return QString::fromStdString(flight_.text); }
  QString QmlStart() const { return QString::fromStdString(flight_.start); }
  QString QmlEnd() const { return QString::fromStdString(flight_.end); }

  Flight flight_;
  std::function<void(MoveItem&)> onArrival_;
  double time_ = 0;
  double rotation_ = 0;
  Subscription frames_;
};

}  // namespace velmora
