#pragma once

#include <QColor>
#include <QPointF>

#include <optional>

#include "platform/engine/widgets/Panel.h"
#include "ui/motion/Easing.h"

namespace velmora {

/// Which motions an `AnimateUI` runs, and what it switches besides itself.
struct MotionSettings {
  EaseCurve easeCurve = EaseInOut;
  bool startOnEnable = true;
  bool deactivateOnEnd = true;

  Widget* parent = nullptr;
  bool deactiveParentOnEnd = false;

  /// Only a linked panel that is itself an `AnimateUI` is switched.
  Panel* otherPanel = nullptr;
  bool activateOtherPanelOnEnd = false;
  bool deactivateOtherPanelOnStart = false;
  bool activateOtherPanelOnStart = false;
  bool deactivateOtherPanelOnEnd = false;

  double swipeDuration = 0.5;
  double scaleDuration = 0.5;
  double fadeDuration = 0.5;

  bool swipeIn = true;
  bool swipeOut = true;
  bool scaleIn = false;
  bool scaleOut = false;
  bool fadeIn = false;
  bool fadeOut = false;
  bool bounceOnAppear = false;
  bool bounceOnClick = false;

  /// Offsets from where QML lays the panel out, in units of its travel: (-1, 0) is one panel's width to the left.
  std::optional<QPointF> startTransform;
  std::optional<QPointF> normalTransform;
  std::optional<QPointF> endTransform;

  double startScale = 0;
  double normalScale = 1;
  double endScale = 0;

  QColor startColor = Qt::black;
  QColor normalColor = Qt::white;
  QColor endColor = Qt::black;
};

}  // namespace velmora
