// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What lies behind a dialog, blurred. Qt Quick's software renderer draws no shader effects, so the
// item behind is captured into an image (when the dialog opens, after a resize, and on `refresh`)
// and blurred on a worker; the dialog shows the last finished image.
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QSharedPointer>
#include <QTimer>

#include "effects/background_image.hpp"

namespace quillow {

// A Gaussian blur with a standard deviation of `radius` pixels (what a CSS blur radius means),
// approximated by three box blurs in each direction. Edges repeat their outermost pixels.
QImage gaussianBlurred(const QImage& image, qreal radius);

class BackdropBlur : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  // The item whose drawing lies behind; captured while `active`.
  Q_PROPERTY(QQuickItem* source READ source WRITE setSource NOTIFY sourceChanged)
  Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
  Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
  // The colour the source is drawn over (the window's).
  Q_PROPERTY(QColor background READ background WRITE setBackground NOTIFY backgroundChanged)
  // True while a blurred capture is shown.
  Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

 public:
  explicit BackdropBlur(QQuickItem* parent = nullptr);

  QQuickItem* source() const { return source_; }
  void setSource(QQuickItem* item);
  bool active() const { return active_; }
  void setActive(bool on);
  qreal radius() const { return radius_; }
  void setRadius(qreal r);
  QColor background() const { return background_; }
  void setBackground(const QColor& c);
  bool ready() const { return !image_.isNull(); }
  // The finished image (for tests).
  QImage image() const { return image_; }

  // Captures the source again after `afterMs` (what lies behind has changed or is changing).
  Q_INVOKABLE void refresh(int afterMs = 0);

 signals:
  void sourceChanged();
  void activeChanged();
  void radiusChanged();
  void backgroundChanged();
  void readyChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  void capture();
  void blur(const QImage& shot);
  void drop();

  QPointer<QQuickItem> source_;
  bool active_ = false;
  qreal radius_ = 2;
  QColor background_ = Qt::black;
  const QQuickItemGrabResult* grab_ = nullptr;  // the latest capture, which alone is blurred
  // One capture is grabbed and blurred at a time; one asked for meanwhile follows it (captures
  // that overtook each other would never finish on a loaded machine).
  bool busy_ = false;
  bool again_ = false;
  QImage image_;                               // the blurred backdrop shown
  bool imageChanged_ = false;
  QTimer settle_;  // delays a capture until what lies behind has settled
  BackgroundImage blurring_;
};

}  // namespace quillow
