#include "ui/pictures/RasterItem.h"

#include <QFile>
#include <QQmlInfo>
#include <QQuickWindow>
#include <QSGImageNode>

namespace velmora {

RasterItem::RasterItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  connect(this, &RasterItem::sourceChanged, this, &RasterItem::CheckSource);
  connect(this, &RasterItem::lookChanged, this, &QQuickItem::polish);
}

void RasterItem::CheckSource() {
  const bool isThere = source_.scheme() == "qrc" ? QFile::exists(":" + source_.path()) : source_.scheme() == "data";
  if (!isThere && !source_.isEmpty())
    qmlWarning(this) << "There is no picture " << std::exchange(source_, {}).toString();
  polish();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemDevicePixelRatioHasChanged || (change == ItemVisibleHasChanged && data.boolValue)) polish();
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) polish();
}

double RasterItem::Density() const { return pixelRatio_ * window()->effectiveDevicePixelRatio(); }

void RasterItem::updatePolish() {
  if (!isVisible() || !window()) return;
  const QSize pixels = (size() * Density()).toSize();
  Raster wanted;
  if (!source_.isEmpty() && !pixels.isEmpty()) {
    // Image's first three fill modes have the numbers of Qt's aspect modes.
    wanted = Rasters::Request(
        {source_.toString(), pixels, static_cast<Qt::AspectRatioMode>(fillMode_), mirror_, mirrorVertically_});
  }
  if (std::exchange(raster_, wanted) != wanted) update();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData* /*data*/) {
  delete node;
  // Only now has every item of the frame asked, so a new scene has taken over what it shares with the old one.
  Rasters::Trim();
  if (!raster_ || raster_->get().isNull()) return nullptr;

  const QImage& image = raster_->get();
  QSGImageNode* picture = window()->createImageNode();
  picture->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
  picture->setOwnsTexture(true);
  picture->setFiltering(QSGTexture::Linear);
  picture->setSourceRect(image.rect());
  // Not the item's own size, which may be a fraction off and would have every pixel resampled.
  picture->setRect({QPointF(), QSizeF(image.size()) / Density()});
  return picture;
}

}  // namespace velmora
