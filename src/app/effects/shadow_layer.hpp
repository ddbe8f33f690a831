// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The soft shadow or glow around a rounded surface, blurred on a worker once per size, radius or
// shade change and shown as one texture: nothing is drawn per frame beyond that image. A wide,
// soft shade is painted at a fraction of the resolution and stretched (it has no edges to betray
// it). It lies outside the surface only: what the surface covers is left clear, so translucent
// surfaces do not darken.
#include <QImage>
#include <QQuickItem>

#include "effects/background_image.hpp"
#include "facades/style_facade.hpp"

namespace quillow {

class ShadowLayer : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  // The surface's corner radius.
  Q_PROPERTY(qreal radius MEMBER radius_ WRITE setRadius NOTIFY changed)
  Q_PROPERTY(quillow::SurfaceShade shade MEMBER shade_ WRITE setShade NOTIFY changed)
  // How far the shade reaches beyond the surface on every side: the item covers the surface
  // grown by this much.
  Q_PROPERTY(qreal reach READ reach NOTIFY changed)

 public:
  explicit ShadowLayer(QQuickItem* parent = nullptr);
  void setRadius(qreal radius);
  void setShade(const SurfaceShade& shade);
  qreal reach() const;

 signals:
  void changed();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  void repaint();

  qreal radius_ = 0;
  SurfaceShade shade_;
  QImage image_;
  bool imageChanged_ = false;
  BackgroundImage render_;
};

}  // namespace quillow
