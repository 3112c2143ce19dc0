#pragma once

#include <QPointer>

#include "platform/engine/widgets/Panel.h"
#include "ui/motion/MotionSettings.h"

namespace velmora {

/// A panel that slides, scales, changes colour and bounces on its way in and out. `MotionPanel` and `GamePopup` draw
/// it. It takes frames from the engine only while it is visible and a motion runs. Panels.h has ready-made settings.
class AnimateUI : public Panel {
  Q_OBJECT
  Q_PROPERTY(QPointF offset READ Offset NOTIFY moved)
  Q_PROPERTY(double scale READ Scale NOTIFY moved)
  Q_PROPERTY(QColor color READ Color NOTIFY moved)
  Q_PROPERTY(bool moving READ IsMoving NOTIFY moved)
  Q_PROPERTY(bool leaving READ IsLeaving NOTIFY moved)

 public:
  explicit AnimateUI(const MotionSettings& motions = {}, Visibility visibility = kHidden);

  /// Shows or hides the panel with its motions, and switches the linked panel. It stays visible until an out-motion
  /// ends, and for good if it has none.
  void SetActive(bool state);
  Q_INVOKABLE void Close() override { SetActive(false); }
  /// The plain switch. Showing a panel that is on its way out brings it back.
  void SetVisible(bool visible) override;

  void PlayAnim();
  void StopAnim();
  void StartAnimation() { PlayAnim(); }
  void EndAnimation() { StopAnim(); }

  /// A tap on the panel's own button.
  Q_INVOKABLE void Click();
  void BounceIt();
  /// These three act on the panel that was bounced last, if any.
  void Bounce1();
  void Bounce2();
  void BounceAndExit(double initialScale, double finalScale, double duration);
  void BounceObject(AnimateUI& gameO, double initialScale, double finalScale, double duration);
  void BounceOut();

  QPointF Offset() const { return offset_; }
  double Scale() const { return scale_; }
  QColor Color() const { return color_; }
  bool IsMoving() const;
  bool IsLeaving() const;

  MotionSettings settings;

 signals:
  void moved();

 private:
  enum Direction { kIn, kOut };

  /// The progress of one kind of motion.
  struct Motion {
    bool running = false;
    Direction direction = kIn;
    double time = 0;

    void Start(Direction towards) { *this = {true, towards, 0}; }
    bool IsLeaving() const { return running && direction == kOut; }
  };

  void StartSwipe(Direction direction, QPointF from, QPointF to);
  void StartScale(Direction direction, double from, double to);
  void StartFade(Direction direction, const QColor& from, const QColor& to);
  void StartBounce(double from, double to, double duration);
  void SwitchOtherPanel(bool wanted, bool state);

  void Update();
  double Advance(Motion& motion, double duration) const;
  void RunEndActions();
  /// Tells QML, and takes or gives up the engine's frames.
  void Publish();

  QPointF offset_;
  double scale_;
  QColor color_;

  Motion swipe_;
  Motion scaling_;
  Motion fade_;
  Motion bounce_;
  QPointF startPosition_;
  QPointF endPosition_;
  /// Shared by the scale motion and the bounce, so that the two never pull in different directions.
  double startScal_ = 1;
  double endScal_ = 1;
  QColor startCol_;
  QColor endCol_;
  QPointer<AnimateUI> gameO_;
  double bounceDuration_ = 0;

  Subscription frames_;
  Subscription exit_;
};

}  // namespace velmora
