// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An image painted on a worker thread and handed to the window's thread; when requests overlap,
// only the newest one's image is delivered.
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QSizeF>
#include <atomic>
#include <functional>
#include <memory>

namespace quillow {

class BackgroundImage {
 public:
  ~BackgroundImage() { cancel(); }

  // Paints `draw` into a transparent image of `size` (logical pixels at `dpr`) on a worker;
  // `owner` receives it in `deliver` on its own thread, unless a newer request or a cancel came
  // first, or the owner is gone.
  void request(QSizeF size, qreal dpr, std::function<void(QPainter&)> draw, QObject* owner,
               std::function<void(QImage)> deliver);
  // Drops every request still running.
  void cancel() { ++*generation_; }

 private:
  std::shared_ptr<std::atomic<int>> generation_ = std::make_shared<std::atomic<int>>(0);
};

}  // namespace quillow
