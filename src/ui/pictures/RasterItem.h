#pragma once

#include <QQuickItem>
#include <QUrl>

#include "ui/pictures/Rasters.h"

namespace velmora {

/// What `Art` is made of. Qt's own Image draws an SVG at once, hidden or not, and again for each size that it passes
/// through while a scene is laid out. This one asks for its pixels when a frame that shows it is being prepared, so all
/// the new pictures of a frame are drawn side by side, once, and the frame is still complete.
class RasterItem : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QUrl source MEMBER source_ NOTIFY sourceChanged)
  /// Image.Stretch, Image.PreserveAspectFit or Image.PreserveAspectCrop.
  Q_PROPERTY(int fillMode MEMBER fillMode_ NOTIFY lookChanged)
  Q_PROPERTY(bool mirror MEMBER mirror_ NOTIFY lookChanged)
  Q_PROPERTY(bool mirrorVertically MEMBER mirrorVertically_ NOTIFY lookChanged)
  /// Window pixels to a design pixel.
  Q_PROPERTY(double pixelRatio MEMBER pixelRatio_ NOTIFY lookChanged)

 public:
  explicit RasterItem(QQuickItem* parent = nullptr);

 signals:
  void sourceChanged();
  void lookChanged();

 private:
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void updatePolish() override;
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

  void CheckSource();
  double Density() const;

  QUrl source_;
  int fillMode_ = Qt::KeepAspectRatio;
  bool mirror_ = false;
  bool mirrorVertically_ = false;
  double pixelRatio_ = 1;
  Raster raster_;
};

}  // namespace velmora
