/*
 * Keeps the pictures in one list, the latest request in front, and has a pool thread draw each new
 * entry. `Request` finds an entry or queues its drawing, and callers read the pixels through the
 * shared future. `Trim` walks the same list from the front and drops what nobody holds once the
 * spare room is used up. No lock guards the list, so the two must not run at the same time; a
 * drawing thread works on its own copy of the spec.
 */
#include "ui/pictures/Rasters.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>

#include <algorithm>
#include <list>
#include <span>

namespace velmora {
namespace {

constexpr qsizetype kSpareBytes = 1 << 20;
constexpr qsizetype kSmallBytes = 128 << 10;

struct Entry {
  RasterSpec spec;
  Raster raster;
};

/// The last one asked for comes first.
std::list<Entry> entries;

// A 100x50 drawing in a 200x200 spec gets 200x100 at (0, 50) when it is kept whole. Cropped, it
// gets 400x200 at (-100, 0), and the painter cuts off what hangs over.
QRectF Place(QSizeF natural, const RasterSpec& spec) {
  QRectF place(QPointF(), natural.scaled(spec.size, spec.aspect));
  place.moveCenter(QRectF(QPointF(), spec.size).center());
  return place;
}

void Paint(QPainter& painter, const RasterSpec& spec) {
  if (spec.source.startsWith("data:")) {
    const QImage photo = QImage::fromData(QByteArray::fromBase64(spec.source.section(',', 1).toLatin1()));
    const QRect place = Place(photo.size(), spec).toRect();
    painter.drawImage(place, photo.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  } else {
    QSvgRenderer drawing(spec.source.mid(qstrlen("qrc")));
    drawing.render(&painter, Place(drawing.defaultSize(), spec));
  }
}

bool IsOpaque(const QImage& image) {
  // Pixels of four bytes leave no padding at the end of a row, so the image reads as one run.
  const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / sizeof(QRgb));
  return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

QImage Draw(const RasterSpec& spec) {
  QImage image(spec.size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  Paint(painter, spec);
  painter.end();
  image.mirror(spec.mirror, spec.mirrorVertically);
  // The renderer then copies instead of blending, and skips whatever lies underneath.
  if (IsOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
  // An image keeps the engine that painted it, whose buffers outweigh a small picture; a copy does not.
  return image.sizeInBytes() < kSmallBytes ? image.copy() : image;
}

// Reckoned from the size asked for, so that `Trim` need not wait for an unfinished drawing.
qsizetype BytesOf(QSize size) { return qsizetype{size.width()} * size.height() * qsizetype{sizeof(QRgb)}; }

}  // namespace

Raster Rasters::Request(const RasterSpec& spec) {
  if (const auto known = std::ranges::find(entries, spec, &Entry::spec); known != entries.end()) {
    entries.splice(entries.begin(), entries, known);
  } else {
    // A promise can be moved but not copied, so the job shares it. That also keeps it alive if
    // `Trim` drops the entry before the drawing is done.
    const auto drawn = std::make_shared<std::promise<QImage>>();
    entries.push_front({spec, std::make_shared<std::shared_future<QImage>>(drawn->get_future())});
    // The widest first, since a frame waits for the slowest.
    QThreadPool::globalInstance()->start([drawn, spec] { drawn->set_value(Draw(spec)); }, spec.size.width());
  }
  return entries.front().raster;
}

void Rasters::Trim() {
  qsizetype room = kSpareBytes;
  entries.remove_if([&room](const Entry& entry) {
    // The list's own reference counts as one; more means that somebody still holds the picture.
    if (entry.raster.use_count() > 1) return false;
    // With unheld pictures of 600, 500 and 100 KiB, the first leaves 424 KiB, so the second goes
    // and the third still fits.
    if (BytesOf(entry.spec.size) > room) return true;
    room -= BytesOf(entry.spec.size);
    return false;
  });
}

}  // namespace velmora
