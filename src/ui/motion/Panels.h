#pragma once

#include "ui/motion/AnimateUI.h"

// The game's usual motions, ready for `WIDGET(PopupPanel, name)`.
namespace velmora {

inline constexpr double kPanelSeconds = 0.22;

/// Fades in and out.
class FadePanel : public AnimateUI {
 public:
  explicit FadePanel(Visibility visibility = kHidden)
      : AnimateUI({.fadeDuration = kPanelSeconds,
                   .fadeIn = true,
                   .fadeOut = true,
                   .startColor = QColor(255, 255, 255, 0),
                   .endColor = QColor(255, 255, 255, 0)},
                  visibility) {}
};

/// Grows as it fades in, and shrinks as it fades out.
class PopupPanel : public FadePanel {
 public:
  explicit PopupPanel(Visibility visibility = kHidden) : FadePanel(visibility) {
    settings.scaleDuration = kPanelSeconds;
    settings.scaleIn = settings.scaleOut = true;
    settings.startScale = settings.endScale = 0.86;
  }
};

/// Slides in from an offset of (`kX`, `kY`) and back out to it.
template <int kX, int kY>
class SlidePanel : public AnimateUI {
 public:
  explicit SlidePanel(Visibility visibility = kHidden)
      : AnimateUI({.swipeDuration = kPanelSeconds,
                   .startTransform = QPointF(kX, kY),
                   .normalTransform = QPointF(),
                   .endTransform = QPointF(kX, kY)},
                  visibility) {}
};

using LeftSlidePanel = SlidePanel<-1, 0>;
using RightSlidePanel = SlidePanel<1, 0>;
using TopSlidePanel = SlidePanel<0, -1>;
using BottomSlidePanel = SlidePanel<0, 1>;

}  // namespace velmora
