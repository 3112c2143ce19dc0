/*
 * Moves a panel by up to four motions that can run side by side: swipe, scale, fade and bounce.
 * PlayAnim and StopAnim take their start and end values from `settings`, Update advances whatever
 * is running on each engine frame, and Publish subscribes to those frames or drops them as motions
 * begin and end. StopAnim itself hides nothing: that is left to RunEndActions, once an out-motion
 * has finished. Bounces are timed here but act on `gameO_`, which may be another panel.
 */
#include "ui/motion/AnimateUI.h"

#include "platform/engine/Engine.h"

namespace velmora {
namespace {

constexpr double kOvershoot = 0.1;
constexpr double kSqueezedScale = 0.9;
constexpr double kBounceSeconds = 0.15;
constexpr double kReleaseSeconds = 0.2;

// Alpha is blended like the other channels, so going from transparent white to white changes
// nothing but the opacity.
QColor Blend(const QColor& from, const QColor& to, double factor) {
  return QColor::fromRgbF(Lerp(from.redF(), to.redF(), factor), Lerp(from.greenF(), to.greenF(), factor),
                          Lerp(from.blueF(), to.blueF(), factor), Lerp(from.alphaF(), to.alphaF(), factor));
}

}  // namespace

AnimateUI::AnimateUI(const MotionSettings& motions, Visibility visibility)
    : Panel(visibility),
      settings(motions),
      offset_(motions.normalTransform.value_or(QPointF())),
      scale_(motions.normalScale),
      color_(motions.normalColor) {}

void AnimateUI::SetActive(bool state) {
  if (state) {
    SwitchOtherPanel(settings.deactivateOtherPanelOnStart, false);
    SwitchOtherPanel(settings.activateOtherPanelOnStart, true);
    IsVisible() ? PlayAnim() : Show();
  } else {
    SwitchOtherPanel(settings.activateOtherPanelOnEnd, true);
    SwitchOtherPanel(settings.deactivateOtherPanelOnEnd, false);
    StopAnim();
  }
}

void AnimateUI::SetVisible(bool visible) {
  // Comes before the switch, so that the panel appears in its starting pose and not for a moment
  // in its normal one. A visible panel replays its entrance just when it was leaving.
  if (visible && (IsVisible() ? IsLeaving() : settings.startOnEnable)) PlayAnim();
  Panel::SetVisible(visible);
  // The Publish inside PlayAnim found a hidden panel not moving and took no frames, so this one
  // takes them. On hiding it gives them up.
  Publish();
}

void AnimateUI::SwitchOtherPanel(bool wanted, bool state) {
  if (auto* other = qobject_cast<AnimateUI*>(settings.otherPanel); other && wanted) other->SetActive(state);
}

void AnimateUI::PlayAnim() {
  // `swipeIn` is on by default, so the optional transforms decide: without both of them, as in
  // FadePanel, nothing slides.
  if (settings.swipeIn && settings.startTransform && settings.normalTransform) {
    StartSwipe(kIn, *settings.startTransform, *settings.normalTransform);
  }
  if (settings.scaleIn) {
    // With a normal scale of 1 and `bounceOnAppear` the panel grows to 1.1, and Update then
    // bounces it back to 1.
    StartScale(kIn, settings.startScale, settings.normalScale + (settings.bounceOnAppear ? kOvershoot : 0));
  }
  if (settings.fadeIn) StartFade(kIn, settings.startColor, settings.normalColor);
  Publish();
}

void AnimateUI::StopAnim() {
  if (settings.swipeOut && settings.normalTransform && settings.endTransform) {
    // Starts from the present offset, so a panel sent away halfway through its entrance doesn't
    // jump.
    StartSwipe(kOut, offset_, *settings.endTransform);
  }
  if (settings.scaleOut) StartScale(kOut, settings.normalScale, settings.endScale);
  if (settings.fadeOut) StartFade(kOut, settings.normalColor, settings.endColor);
  Publish();
}

void AnimateUI::Click() {
  if (settings.bounceOnClick) BounceIt();
}

void AnimateUI::BounceIt() { BounceObject(*this, scale_, 1, kBounceSeconds); }

void AnimateUI::Bounce1() {
  // The QPointer is null before the first bounce, and again once the bounced panel is destroyed.
  if (gameO_) StartBounce(gameO_->scale_, kSqueezedScale, kBounceSeconds);
}

void AnimateUI::Bounce2() {
  if (gameO_) StartBounce(gameO_->scale_, 1, kReleaseSeconds);
}

void AnimateUI::BounceAndExit(double initialScale, double finalScale, double duration) {
  if (gameO_) StartBounce(initialScale, finalScale, duration);
  // The wait is 0.15 seconds whatever `duration` is. What then shrinks is this panel, not
  // `gameO_`, and it does so even with `scaleOut` off.
  exit_ = Engine::Instance().GameClock().After(FromSeconds(kBounceSeconds), [this] { BounceOut(); });
}

void AnimateUI::BounceObject(AnimateUI& gameO, double initialScale, double finalScale, double duration) {
  gameO_ = &gameO;
  StartBounce(initialScale, finalScale, duration);
}

void AnimateUI::BounceOut() {
  StartScale(kOut, settings.normalScale, settings.endScale);
  Publish();
}

bool AnimateUI::IsMoving() const {
  return IsVisible() && (swipe_.running || scaling_.running || fade_.running || bounce_.running);
}

bool AnimateUI::IsLeaving() const {
  return IsVisible() && (swipe_.IsLeaving() || scaling_.IsLeaving() || fade_.IsLeaving());
}

void AnimateUI::StartSwipe(Direction direction, QPointF from, QPointF to) {
  offset_ = startPosition_ = from;
  endPosition_ = to;
  swipe_.Start(direction);
}

void AnimateUI::StartScale(Direction direction, double from, double to) {
  scale_ = startScal_ = from;
  endScal_ = to;
  scaling_.Start(direction);
}

void AnimateUI::StartFade(Direction direction, const QColor& from, const QColor& to) {
  color_ = startCol_ = from;
  endCol_ = to;
  fade_.Start(direction);
}

void AnimateUI::StartBounce(double from, double to, double duration) {
  // A scale motion still under way reads these same ends, so from here on it heads for the
  // bounce's target too.
  startScal_ = from;
  endScal_ = to;
  bounceDuration_ = duration;
  bounce_.Start(kIn);
  Publish();
}

void AnimateUI::Update() {
  bool left = false;
  const auto hasLeft = [](const Motion& motion) { return !motion.running && motion.direction == kOut; };

  if (swipe_.running) {
    offset_ = Lerp(startPosition_, endPosition_, Advance(swipe_, settings.swipeDuration));
    // Assigned outright, so that the panel lands exactly on its end even if `easeCurve` doesn't
    // yield 1 there.
    if (!swipe_.running) offset_ = endPosition_;
    left |= hasLeft(swipe_);
  }
  if (scaling_.running) {
    scale_ = Lerp(startScal_, endScal_, Advance(scaling_, settings.scaleDuration));
    if (!scaling_.running) scale_ = endScal_;
    // Must follow the line above, because the bounce starts from `scale_`. It gets its first step
    // further down in this same frame.
    if (!scaling_.running && scaling_.direction == kIn && settings.bounceOnAppear) BounceIt();
    left |= hasLeft(scaling_);
  }
  if (fade_.running) {
    color_ = Blend(startCol_, endCol_, Advance(fade_, settings.fadeDuration));
    if (!fade_.running) color_ = endCol_;
    left |= hasLeft(fade_);
  }
  if (bounce_.running) {
    const double scale = Lerp(startScal_, endScal_, Advance(bounce_, bounceDuration_));
    if (gameO_) {
      gameO_->scale_ = scale;
      // The bounced panel may have no motion of its own running, so its QML has to be told from
      // here.
      emit gameO_->moved();
    }
  }
  Publish();
  // Last, because whoever hears of the hiding may show the panel again.
  if (left) RunEndActions();
}

double AnimateUI::Advance(Motion& motion, double duration) const {
  // Time counts in fractions of the duration: at 0.5 seconds, frames of 0.2 seconds give 0.4, 0.8
  // and 1.2, and the third ends the motion. A duration of 0 jumps to 2 and ends on its first
  // frame.
  motion.time = duration > 0 ? motion.time + Engine::Instance().DeltaTime() / duration : 2;
  motion.running = motion.time <= 1;
  return Ease(settings.easeCurve, motion.time);
}

void AnimateUI::RunEndActions() {
  if (settings.deactivateOnEnd) Hide();
  if (settings.deactiveParentOnEnd && settings.parent) settings.parent->Hide();
}

void AnimateUI::Publish() {
  if (!IsMoving()) {
    // A hidden panel counts as not moving, so hiding it also stops its frames. The IsActive test
    // below keeps a running subscription instead of renewing it on each frame.
    frames_.Reset();
  } else if (!frames_.IsActive()) {
    frames_ = Engine::Instance().OnUpdate.Subscribe([this] { Update(); });
  }
  emit moved();
}

}  // namespace velmora
