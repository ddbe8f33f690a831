#pragma once
// Two soft elliptical glows, painted on a worker once per size or colour change; the view moves
// the whole layer for the drift.
#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>

#include "effects/background_image.hpp"

namespace quillow {

class GlowLayer : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor first MEMBER first_ WRITE setFirst NOTIFY changed)
  Q_PROPERTY(QColor second MEMBER second_ WRITE setSecond NOTIFY changed)

 public:
  explicit GlowLayer(QQuickItem* parent = nullptr);
  void paint(QPainter* painter) override;
  void setFirst(const QColor& c);
  void setSecond(const QColor& c);

 signals:
  void changed();

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  void render();

  QColor first_, second_;
  QImage image_;  // the finished glow
  BackgroundImage render_;
};

}  // namespace quillow
