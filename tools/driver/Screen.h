#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>

#include <string>
#include <vector>

namespace velmora {

/// What a person would see in the window and could put a finger on. It only looks; `Driver` acts.
class Screen {
 public:
  explicit Screen(QQuickWindow& window) : window_(window) {}

  /// Every visible text, in drawing order.
  std::vector<std::string> Texts() const;
  bool Shows(const std::string& piece) const;

  /// Every visible control, in drawing order, whether or not a tap would reach it.
  std::vector<QQuickItem*> Controls() const;
  /// The visible controls whose `objectName` or whole caption is `name`, in drawing order.
  std::vector<QQuickItem*> Find(const std::string& name) const;
  /// The controls that a tap would reach now.
  std::vector<QQuickItem*> Tappable() const;

  /// Enabled, with nothing over `point` that would take the tap.
  bool IsReachable(QQuickItem& control, QPointF point) const;

  static std::string NameOf(const QQuickItem& control);
  static QPointF MiddleOf(const QQuickItem& item) { return item.mapToScene(item.boundingRect().center()); }

 private:
  std::vector<QQuickItem*> VisibleItems() const;

  QQuickWindow& window_;
};

}  // namespace velmora
