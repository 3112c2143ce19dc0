/*
 * Plays a Qt Quick window by finding controls on the screen, waiting until they can be used, and
 * sending mouse and key events straight to the window. Every awaited condition goes through
 * WaitUntil, which alternates a look at the screen with passTime_ until the condition holds or
 * patience runs out. Actions end with a short wait, so that the application can react before the
 * next call. Attach has to come first, since nearly everything here reads the window.
 */
#include "tools/driver/Driver.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <fmt/ranges.h>

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Text.h"
#include "tools/driver/Screen.h"

namespace velmora {
namespace {

/// Two frames: long enough for anything in motion to have moved.
constexpr Duration kGlance = 2 * Engine::kFramePeriod;
constexpr int kDragSteps = 8;

// Relies on the control's own QML function dragPoint, which turns a fraction into a point in the
// control's coordinates. A control without it cannot be dragged, and that is reported as a
// DriveError.
QPointF DragPoint(QQuickItem& control, const QVariant& fraction) {
  QVariant point;
  if (!QMetaObject::invokeMethod(&control, "dragPoint", Q_RETURN_ARG(QVariant, point), Q_ARG(QVariant, fraction))) {
    throw DriveError(Screen::NameOf(control) + " cannot be dragged");
  }
  return control.mapToScene(point.toPointF());
}

// Goes through all ancestors, not just the nearest list, so a control in a list within a list is
// brought into both views.
void ScrollIntoView(QQuickItem& control) {
  for (QQuickItem* list = control.parentItem(); list; list = list->parentItem()) {
    // Qt keeps the Flickable's C++ class private, so it is recognised by its class name and moved
    // through its properties.
    if (!list->inherits("QQuickFlickable")) continue;
    const QRectF place = control.mapRectToItem(list, control.boundingRect());
    // `before` is negative if the control sticks out at the start, `beyond` positive if it does at
    // the end. In a list 400 high, a control from 380 to 430 gives 380 and 30, so the content
    // moves by 30 and the control ends at the lower edge.
    const auto scroll = [list](const char* position, double before, double beyond) {
      const double by = std::min(before, 0.0) + std::max(beyond, 0.0);
      if (by != 0) list->setProperty(position, list->property(position).toDouble() + by);
    };
    // A control whose middle is in view stays put, even if an edge is cut off.
    if (list->contains(place.center())) continue;
    scroll("contentX", place.left(), place.right() - list->width());
    scroll("contentY", place.top(), place.bottom() - list->height());
  }
}

}  // namespace

void Driver::PassRealTime(Duration duration) {
  QEventLoop loop;
  // Rounds up, so that a wait of 33.3 ms lasts 34 and never ends early.
  QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(duration), Qt::PreciseTimer, &loop,
                     &QEventLoop::quit);
  loop.exec();
}

void Driver::Tap(const std::string& target, Duration patience) {
  TapAt(Screen::MiddleOf(Reach(target, Screen::MiddleOf, patience)));
}

void Driver::TapAt(QPointF point) {
  SendMouse(QEvent::MouseButtonPress, point);
  SendMouse(QEvent::MouseButtonRelease, point);
  Wait(kGlance);
}

void Driver::Drag(const std::string& target, double fraction, Duration patience) {
  // The grip sits wherever the control's present fraction puts it, so Reach has to test that point
  // and not the control's middle.
  const auto handle = [](QQuickItem& control) { return DragPoint(control, control.property("fraction")); };
  QQuickItem& control = Reach(target, handle, patience);
  // Read after Reach has returned, when the control has come to rest.
  const QPointF from = handle(control);
  const QPointF to = DragPoint(control, fraction);
  SendMouse(QEvent::MouseButtonPress, from);
  // Moves in even steps a frame apart, so the application sees a motion and not a jump. From 100
  // to 180 they land on 110, 120 and so on, the last exactly where the button is released.
  for (int step = 1; step <= kDragSteps; ++step) {
    SendMouse(QEvent::MouseMove, from + (to - from) * step / kDragSteps);
    Wait(Engine::kFramePeriod);
  }
  SendMouse(QEvent::MouseButtonRelease, to);
  Wait(kGlance);
}

// Does not pick a field itself: something, such as a tap, must have given one the focus, or this
// throws once patience runs out.
void Driver::Type(const std::string& text, Duration patience) {
  const auto fieldHasFocus = [this] {
    const QQuickItem* field = window_->activeFocusItem();
    return field && field->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
  };
  WaitUntil("a text field with the focus", fieldHasFocus, patience);
  // Goes by whole code points, so a character such as an emoji arrives in one key event and not as
  // two surrogate halves.
  for (const char32_t letter : QString::fromStdString(text).toUcs4()) {
    SendKey(Qt::Key_unknown, QString::fromUcs4(&letter, 1));
  }
  Wait(kGlance);
}

void Driver::Key(const std::string& name) {
  if (name == "back") {
    SendKey(Qt::Key_Escape);
  } else if (name == "enter") {
    SendKey(Qt::Key_Return);
  } else if (name == "tab") {
    SendKey(Qt::Key_Tab);
  } else if (name == "clear") {
    // Selects everything first, so that a single Backspace empties the field.
    SendKey(Qt::Key_A, {}, Qt::ControlModifier);
    SendKey(Qt::Key_Backspace);
  } else {
    throw DriveError("there is no key named " + name);
  }
  Wait(kGlance);
}

void Driver::SetPaused(bool paused) {
  Engine::Instance().SetPaused(paused);
  Wait(kGlance);
}

void Driver::WaitUntil(const std::string& what, const std::function<bool()>& holds, Duration patience) {
  const Clock& clock = Engine::Instance().RealClock();
  const Duration deadline = clock.Elapsed() + patience;
  // The condition is tested before the clock, so one that already holds costs no time, and even
  // zero patience allows one look.
  while (!holds()) {
    if (clock.Elapsed() >= deadline) {
      throw DriveError(fmt::format("waited in vain for {}; texts: {}; controls: {}", what, fmt::join(Texts(), " | "),
                                   fmt::join(Controls(), " ")));
    }
    Wait(kGlance);
  }
}

void Driver::Expect(const std::string& text, Duration patience) {
  WaitUntil("the text '" + text + "'", [&] { return Shows(text); }, patience);
}

void Driver::ExpectScene(const std::string& name, Duration patience) {
  WaitUntil("the scene " + name, [&] { return Engine::Instance().Scenes().ActiveSceneName() == name; }, patience);
}

bool Driver::Shows(const std::string& text) const { return Screen(*window_).Shows(text); }

// A single look that neither waits nor scrolls. Tap may still succeed where this says no, for
// instance further down a list.
bool Driver::CanTap(const std::string& target) const {
  return std::ranges::any_of(Candidates(target), [this](QQuickItem* control) {
    return Screen(*window_).IsReachable(*control, Screen::MiddleOf(*control));
  });
}

std::vector<std::string> Driver::Texts() const { return Screen(*window_).Texts(); }

std::vector<std::string> Driver::Controls() const {
  std::vector<std::string> names;
  for (const QQuickItem* control : Screen(*window_).Tappable()) names.push_back(Screen::NameOf(*control));
  return names;
}

void Driver::Shot(const std::string& file) {
  if (!window_->grabWindow().save(QString::fromStdString(file), "PNG")) throw DriveError("cannot write " + file);
}

std::vector<QQuickItem*> Driver::Candidates(const std::string& target) const {
  const Screen screen(*window_);
  const size_t mark = target.rfind('#');
  // "card#2" means the third match of "card". A mark at the very start, or one with no number
  // after it, belongs to the name, and the whole target is searched for.
  const auto index = mark == std::string::npos || mark == 0 ? std::nullopt : ParseInteger(target.substr(mark + 1));
  if (!index) return screen.Find(target);
  const auto matches = screen.Find(target.substr(0, mark));
  // Too high an index is no error here: Reach sees no candidate and keeps waiting, as more matches
  // may yet appear.
  if (*index < 0 || *index >= std::ssize(matches)) return {};
  return {matches[*index]};
}

// Succeeds when two looks in a row find the same control with its middle in the same place, so
// even a still control takes one glance. `pointOn` gives the point that must be reachable: the
// middle for a tap, the grip for a drag.
QQuickItem& Driver::Reach(const std::string& target, const PointOn& pointOn, Duration patience) {
  // The application may destroy the control between two looks; the QPointer then turns null, so a
  // new control at the same address is not taken for the old one.
  QPointer<QQuickItem> found;
  QRectF foundAt;
  const auto isAtRest = [&] {
    const auto candidates = Candidates(target);
    const auto reachable = std::ranges::find_if(
        candidates, [&](QQuickItem* control) { return Screen(*window_).IsReachable(*control, pointOn(*control)); });
    if (reachable == candidates.end()) {
      // The effect of scrolling is judged at the next look. Clearing `found` makes the test for
      // rest begin again.
      if (!candidates.empty()) ScrollIntoView(*candidates.front());
      found = nullptr;
      return false;
    }
    const QRectF place = (*reachable)->mapRectToScene((*reachable)->boundingRect());
    // Only the middle counts, so that a control that pulses on the spot is at rest.
    const bool still = found == *reachable && (place.center() - foundAt.center()).manhattanLength() < 0.01;
    found = *reachable;
    foundAt = place;
    return still;
  };
  WaitUntil(target + " to be tappable", isAtRest, patience);
  // No time passes between the last look and this line, so the control found is still there.
  return *found;
}

void Driver::SendMouse(int type, QPointF point) {
  // Qt expects the button that changed, which is none for a move, and the buttons held after the
  // event, which are none for a release.
  const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(static_cast<QEvent::Type>(type), point, point, window_->mapToGlobal(point), changed, held, {});
  // Timestamps advance by 100 ms per event however little time really passed, so they always
  // increase and a press never shares one with its release.
  event.setTimestamp(eventTime_ += 100);
  QGuiApplication::sendEvent(window_, &event);
}

void Driver::SendKey(int key, const QString& text, Qt::KeyboardModifiers modifiers) {
  for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, modifiers, text);
    QGuiApplication::sendEvent(window_, &event);
  }
}

}  // namespace velmora
