#pragma once

#include <QQuickItem>
#include <QQuickWindow>

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// What of the window is drawn, and where, as the scene's item tree has it.
namespace drawn {

inline bool Shows(const QQuickItem& item) { return item.isVisible() && item.opacity() > 0; }

inline QRectF SceneRect(const QQuickItem& item) { return item.mapRectToScene(item.boundingRect()); }

/// Whatever of the item is drawn, one rectangle a piece.
inline std::vector<QRectF> Pieces(const QQuickItem& item) {
  std::vector<QRectF> pieces;
  if (!Shows(item)) return pieces;
  if (item.width() > 0 && item.height() > 0) pieces.push_back(SceneRect(item));
  for (const QQuickItem* child : item.childItems()) std::ranges::move(Pieces(*child), std::back_inserter(pieces));
  return pieces;
}

/// The whole area that the item and everything in it take.
inline QRectF Footprint(const QQuickItem& item) {
  QRectF whole;
  for (const QRectF& piece : Pieces(item)) whole |= piece;
  return whole;
}

/// Drawn by the QML file `type`.
inline bool IsOfType(const QQuickItem& item, const std::string& type) {
  return std::string_view(item.metaObject()->className()).starts_with(type + "_");
}

/// The shown items under `root` drawn by the QML file `type`, without looking inside them.
inline std::vector<QQuickItem*> OfType(QQuickItem& root, const std::string& type) {
  std::vector<QQuickItem*> found;
  std::vector<QQuickItem*> open{&root};
  while (!open.empty()) {
    QQuickItem* item = open.back();
    open.pop_back();
    if (!Shows(*item)) continue;
    if (IsOfType(*item, type)) {
      found.push_back(item);
      continue;
    }
    for (QQuickItem* child : item->childItems()) open.push_back(child);
  }
  return found;
}

inline std::vector<QQuickItem*> OfType(const QQuickWindow& window, const std::string& type) {
  return OfType(*window.contentItem(), type);
}

/// The parts of a seat: portraits, name plates, cards, the names of hands, and the dealer's and blinds' marks.
inline const std::vector<std::string> kSeatParts = {"Avatar",    "NamePlate", "PlayingCard", "SlotCard",
                                                    "CardPlace", "SeatTag",   "SeatMark"};

/// Each part of a seat that one of `over` lies on, as "NamePlate at 1040,245", but for the parts inside `apart`.
inline std::set<std::string> SeatPartsUnder(const QQuickWindow& window, const std::vector<QRectF>& over,
                                            const std::vector<QQuickItem*>& apart = {}) {
  std::set<std::string> covered;
  for (const std::string& type : kSeatParts) {
    for (const QQuickItem* part : OfType(window, type)) {
      if (std::ranges::any_of(apart, [&](const QQuickItem* whole) { return whole->isAncestorOf(part); })) continue;
      const QRectF place = Footprint(*part);
      if (std::ranges::any_of(over, [&](const QRectF& piece) { return piece.intersects(place); })) {
        covered.insert(fmt::format("{} at {},{}", type, std::lround(place.x()), std::lround(place.y())));
      }
    }
  }
  return covered;
}

/// Each part of a seat that the chips in the air lie over.
inline std::set<std::string> UnderChips(const QQuickWindow& window) {
  std::vector<QRectF> chips;
  std::vector<QQuickItem*> flying;
  for (QQuickItem* layer : OfType(window, "FlightLayer")) {
    flying.push_back(layer);
    for (const char* type : {"ChipStack", "ChipAmount"}) {
      for (const QQuickItem* pile : OfType(*layer, type)) chips.push_back(Footprint(*pile));
    }
  }
  // What flies is not where it lies, and the board's cards are nobody's: on their way to the pot, chips cross them.
  std::vector<QQuickItem*> apart = OfType(window, "CommunityCardView");
  std::ranges::copy(flying, std::back_inserter(apart));
  return SeatPartsUnder(window, chips, apart);
}

/// The shown item called `name`, or null.
inline QQuickItem* Named(const QQuickWindow& window, const std::string& name) {
  std::vector<QQuickItem*> open{window.contentItem()};
  while (!open.empty()) {
    QQuickItem* item = open.back();
    open.pop_back();
    if (!Shows(*item)) continue;
    if (item->objectName().toStdString() == name) return item;
    for (QQuickItem* child : item->childItems()) open.push_back(child);
  }
  return nullptr;
}

/// Whether the whole of `rect` lies on the felt of the table's picture, inside its wooden rail. Every table's picture
/// has the same felt: a band with a half ellipse at each end, in a picture of 1140x490.
inline bool OnFelt(const QQuickWindow& window, const QRectF& rect) {
  const std::vector<QQuickItem*> tables = OfType(window, "TableFelt");
  if (tables.empty()) return false;
  const QRectF picture = SceneRect(*tables.front());
  const double scale = picture.width() / 1140;
  const auto inside = [&](QPointF corner) {
    const double x = (corner.x() - picture.x()) / scale, y = (corner.y() - picture.y()) / scale;
    const double dx = std::max({0.0, 300 - x, x - 840}) / 227, dy = (y - 220) / 177;
    return dx * dx + dy * dy <= 1;
  };
  return inside(rect.topLeft()) && inside(rect.topRight()) && inside(rect.bottomLeft()) && inside(rect.bottomRight());
}

}  // namespace drawn
}  // namespace velmora
