#pragma once

#include <QImage>
#include <QString>

#include <future>
#include <memory>

namespace velmora {

/// A picture as it is wanted on screen.
struct RasterSpec {
  /// An SVG as "qrc:/...", or a downloaded picture as a "data:" URL.
  QString source;
  /// In screen pixels.
  QSize size;
  Qt::AspectRatioMode aspect = Qt::KeepAspectRatio;
  bool mirror = false;
  bool mirrorVertically = false;

  bool operator==(const RasterSpec&) const = default;
};

/// `get()` waits until the pixels are drawn.
using Raster = std::shared_ptr<const std::shared_future<QImage>>;

/// Draws pictures on the thread pool, and shares each among all who show it.
namespace Rasters {

/// Returns at once.
Raster Request(const RasterSpec& spec);
/// Forgets the pictures that nobody holds, but for a few of the latest, such as the cards of the last hands.
void Trim();

}  // namespace Rasters
}  // namespace velmora
