// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Quick item that shows one image painted on a worker: painted again when its size changes or
// when a subclass asks (its inputs changed); until the new image is in, the old one is shown
// stretched. For soft, edgeless pictures that would cost a frame to paint on the window's thread.
#include <QImage>
#include <QQuickPaintedItem>
#include <functional>

#include "effects/background_image.hpp"

namespace quillow {

class WorkerPaintedItem : public QQuickPaintedItem {
  Q_OBJECT
  // The image of the newest inputs is in (false while the worker paints it).
  Q_PROPERTY(bool painted READ painted NOTIFY paintedChanged)
 public:
  explicit WorkerPaintedItem(QQuickItem* parent = nullptr);
  void paint(QPainter* painter) override;
  bool painted() const { return !pending_; }

 signals:
  void paintedChanged();

 protected:
  // What to paint at `size` (logical pixels); runs on the worker, so it captures its inputs.
  virtual std::function<void(QPainter&, QSizeF size)> drawing() const = 0;
  // Paints again with the current inputs.
  void repaint();
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  void setPending(bool pending);

  QImage image_;
  bool pending_ = false;
  BackgroundImage render_;
};

}  // namespace quillow
