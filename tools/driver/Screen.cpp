/*
 * Reads the window's live item tree to tell which texts and controls show and whether a press
 * would land on a given control. One walk gathers visible items in drawing order, and the lists of
 * texts and controls are filtered from it; another goes topmost first to find what receives a
 * press. Nothing is cached, so a call sees the tree of that moment, and the returned pointers
 * still belong to the scene.
 */
#include "tools/driver/Screen.h"

#include <private/qquickitem_p.h>

#include <algorithm>
#include <functional>
#include <ranges>

namespace velmora {
namespace {

QList<QQuickItem*> ChildrenInDrawingOrder(const QQuickItem& item) {
  return QQuickItemPrivate::get(&item)->paintOrderChildItems();
}

void CollectVisible(QQuickItem& item, std::vector<QQuickItem*>& items) {
  // Children inherit all three, so the whole subtree is skipped.
  if (!item.isVisible() || item.opacity() == 0 || item.scale() == 0) return;
  items.push_back(&item);
  for (QQuickItem* child : ChildrenInDrawingOrder(item)) CollectVisible(*child, items);
}

/// The item that would be given a press at `point`.
QQuickItem* ReceiverAt(QQuickItem& item, QPointF point) {
  // Opacity is not tested, because Qt still delivers presses to a transparent item.
  if (!item.isVisible() || !item.isEnabled()) return nullptr;
  const bool inside = item.contains(item.mapFromScene(point));
  // Without clipping, children may stick out of their parent and still be hit, so only a clipping
  // item ends the search here.
  if (item.clip() && !inside) return nullptr;
  const auto children = ChildrenInDrawingOrder(item);
  for (QQuickItem* child : children | std::views::reverse) {
    if (QQuickItem* receiver = ReceiverAt(*child, point)) return receiver;
  }
  // A text accepts presses only to follow links, and plain text has none.
  const bool takesPresses = item.acceptedMouseButtons().testFlag(Qt::LeftButton) && !item.inherits("QQuickText");
  return inside && takesPresses ? &item : nullptr;
}

bool IsControl(const QQuickItem* item) {
  // Asking for a property by name is slow, and only items that QML has extended can have this one.
  return QObjectPrivate::get(item)->metaObject && item->property("tappable").toBool();
}

bool IsText(const QQuickItem* item) {
  return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

std::string CaptionOf(const QQuickItem& control) { return control.property("caption").toString().toStdString(); }

}  // namespace

std::vector<QQuickItem*> Screen::VisibleItems() const {
  std::vector<QQuickItem*> items;
  CollectVisible(*window_.contentItem(), items);
  return items;
}

std::vector<std::string> Screen::Texts() const {
  const QRectF area(QPointF(), window_.size());
  std::vector<std::string> texts;
  for (const QQuickItem* item : VisibleItems()) {
    if (!IsText(item) || !area.intersects(item->mapRectToScene(item->boundingRect()))) continue;
    if (const QString text = item->property("text").toString(); !text.isEmpty()) texts.push_back(text.toStdString());
  }
  return texts;
}

bool Screen::Shows(const std::string& piece) const {
  // The piece must lie within one text: "10 chips" is not found if "10" and "chips" are separate
  // items.
  return std::ranges::any_of(Texts(), [&](const std::string& text) { return text.find(piece) != std::string::npos; });
}

std::vector<QQuickItem*> Screen::Controls() const {
  auto items = VisibleItems();
  std::erase_if(items, std::not_fn(IsControl));
  return items;
}

std::vector<QQuickItem*> Screen::Find(const std::string& name) const {
  auto items = Controls();
  std::erase_if(items, [&](const QQuickItem* item) {
    return item->objectName().toStdString() != name && CaptionOf(*item) != name;
  });
  return items;
}

std::vector<QQuickItem*> Screen::Tappable() const {
  auto items = Controls();
  // Only the middle counts, so a control whose middle is covered is dropped even if its edge is
  // free.
  std::erase_if(items, [&](QQuickItem* item) { return !IsReachable(*item, MiddleOf(*item)); });
  return items;
}

bool Screen::IsReachable(QQuickItem& control, QPointF point) const {
  if (!QRectF(QPointF(), window_.size()).contains(point)) return false;
  // The receiver is often a part inside the control, so the climb goes to the nearest control
  // above it. A control nested in `control` takes the tap for itself, which gives false.
  for (QQuickItem* item = ReceiverAt(*window_.contentItem(), point); item; item = item->parentItem()) {
    if (item == &control) return true;
    if (IsControl(item)) return false;
  }
  return false;
}

std::string Screen::NameOf(const QQuickItem& control) {
  return control.objectName().isEmpty() ? CaptionOf(control) : control.objectName().toStdString();
}

}  // namespace velmora
