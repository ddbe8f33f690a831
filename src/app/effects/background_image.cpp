// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/background_image.hpp"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>

namespace quillow {

void BackgroundImage::request(QSizeF size, qreal dpr, std::function<void(QPainter&)> draw, QObject* owner,
                              std::function<void(QImage)> deliver) {
  const int generation = ++*generation_;
  auto latest = generation_;
  QPointer<QObject> receiver(owner);
  (void)QtConcurrent::run([size, dpr, draw = std::move(draw), deliver = std::move(deliver), generation, latest,
                           receiver]() mutable {
    QImage image((size * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    {
      QPainter p(&image);
      draw(p);
    }
    if (latest->load() != generation) return;
    // Posted to the application, not to the owner: the owner may be deleted on its own thread
    // meanwhile, and is looked at only there.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [receiver, image = std::move(image), deliver = std::move(deliver), generation, latest] {
          if (receiver && latest->load() == generation) deliver(image);
        },
        Qt::QueuedConnection);
  });
}

}  // namespace quillow
