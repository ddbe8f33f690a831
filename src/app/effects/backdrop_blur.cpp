// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/backdrop_blur.hpp"

#include <utility>

#include <QCoreApplication>
#include <QPainter>
#include <QQuickWindow>
#include <algorithm>
#include <array>
#include <cmath>

#include "effects/image_node.hpp"

namespace quillow {

namespace {

// Widths of three box blurs whose succession has the variance of a Gaussian of `sigma`.
std::array<int, 3> boxWidths(double sigma) {
  constexpr int n = 3;
  const double ideal = std::sqrt(12 * sigma * sigma / n + 1);
  int lower = int(std::floor(ideal));
  if (lower % 2 == 0) --lower;
  const int upper = lower + 2;
  const int lowerCount = int(std::lround((12 * sigma * sigma - n * lower * lower - 4 * n * lower - 3 * n) /
                                         (-4.0 * lower - 4)));
  std::array<int, 3> widths{};
  for (int i = 0; i < n; ++i) widths[std::size_t(i)] = i < lowerCount ? lower : upper;
  return widths;
}

// One box blur of half-width `r` along rows (`step` 1) or columns (`step` = stride), over `count`
// lines of `length` pixels, four 8-bit channels each; the outermost pixels repeat past the edges.
void boxBlur(const uchar* in, uchar* out, int length, int count, int lineStride, int step, int r) {
  const int span = 2 * r + 1;
  for (int line = 0; line < count; ++line) {
    const uchar* src = in + std::ptrdiff_t(line) * lineStride;
    uchar* dst = out + std::ptrdiff_t(line) * lineStride;
    auto at = [&](int i) { return src + std::ptrdiff_t(std::clamp(i, 0, length - 1)) * step * 4; };
    int sum[4] = {0, 0, 0, 0};
    for (int i = -r; i <= r; ++i)
      for (int c = 0; c < 4; ++c) sum[c] += at(i)[c];
    for (int i = 0; i < length; ++i) {
      uchar* d = dst + std::ptrdiff_t(i) * step * 4;
      for (int c = 0; c < 4; ++c) d[c] = uchar((sum[c] + span / 2) / span);
      const uchar* leaving = at(i - r);
      const uchar* entering = at(i + r + 1);
      for (int c = 0; c < 4; ++c) sum[c] += entering[c] - leaving[c];
    }
  }
}

}  // namespace

QImage gaussianBlurred(const QImage& image, qreal radius) {
  QImage a = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (radius <= 0 || a.isNull()) return a;
  QImage b(a.size(), a.format());
  b.setDevicePixelRatio(a.devicePixelRatio());
  const int w = a.width(), h = a.height();
  for (int width : boxWidths(radius)) {
    const int r = (width - 1) / 2;
    if (r <= 0) continue;
    // Rows into b, then columns back into a. Both images have the same stride.
    boxBlur(a.constBits(), b.bits(), w, h, int(a.bytesPerLine()), 1, r);
    boxBlur(b.constBits(), a.bits(), h, w, 4, int(a.bytesPerLine()) / 4, r);
  }
  return a;
}

BackdropBlur::BackdropBlur(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents, true);
  settle_.setSingleShot(true);
  connect(&settle_, &QTimer::timeout, this, &BackdropBlur::capture);
}

void BackdropBlur::setSource(QQuickItem* item) {
  if (source_ == item) return;
  source_ = item;
  emit sourceChanged();
  refresh();
}

void BackdropBlur::setActive(bool on) {
  if (active_ == on) return;
  active_ = on;
  emit activeChanged();
  if (on) {
    refresh();
  } else {  // the last image stays for the leave motion
    settle_.stop();
    blurring_.cancel();
    grab_ = nullptr;
    busy_ = again_ = false;
  }
}

void BackdropBlur::setRadius(qreal r) {
  if (qFuzzyCompare(radius_, r)) return;
  radius_ = r;
  emit radiusChanged();
  refresh();
}

// Taken by the next capture: the colour changes with the theme, whose change the view already
// captures once its transitions have ended (a capture at once would catch them midway).
void BackdropBlur::setBackground(const QColor& c) {
  if (background_ == c) return;
  background_ = c;
  emit backgroundChanged();
}

void BackdropBlur::refresh(int afterMs) {
  if (!active_) return;
  settle_.start(std::max(0, afterMs));
}

void BackdropBlur::capture() {
  if (!active_ || !source_ || !window() || source_->width() <= 0 || source_->height() <= 0) return;
  if (busy_) {
    again_ = true;
    return;
  }
  QSharedPointer<QQuickItemGrabResult> grab = source_->grabToImage();
  if (!grab) return;
  busy_ = true;
  // A capture is rendered, and its result posted to it, on the render thread: it must live until
  // it is ready, whatever happens to this item meanwhile, and is released after its own signal.
  static QList<QSharedPointer<QQuickItemGrabResult>> inFlight;
  inFlight.append(grab);
  const QQuickItemGrabResult* pending = grab.data();
  grab_ = pending;
  QPointer<BackdropBlur> self = this;
  connect(grab.data(), &QQuickItemGrabResult::ready, qApp, [self, pending] {
    if (self && self->grab_ == pending) {
      if (self->active_) self->blur(pending->image());
      else self->busy_ = false;
    }
    QTimer::singleShot(0, qApp, [pending] {
      inFlight.removeIf([pending](const QSharedPointer<QQuickItemGrabResult>& g) { return g.data() == pending; });
    });
  });
}

void BackdropBlur::blur(const QImage& shot) {
  if (!source_) {
    busy_ = again_ = false;
    return;
  }
  const QRectF target = mapRectFromItem(source_, source_->boundingRect());
  const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
  const qreal radius = radius_ * (source_->width() > 0 ? shot.width() / source_->width() : dpr);
  blurring_.request(
      size(), dpr,
      [shot, radius, target, area = QRectF(QPointF(0, 0), size()), background = background_](QPainter& p) {
        p.fillRect(area, background);
        p.drawImage(target, gaussianBlurred(shot, radius));
      },
      this,
      [this](QImage blurred) {
        const bool was = ready();
        image_ = std::move(blurred);
        imageChanged_ = true;
        update();
        if (!was) emit readyChanged();
        busy_ = false;
        if (std::exchange(again_, false)) capture();
      });
}

void BackdropBlur::drop() {
  settle_.stop();
  blurring_.cancel();
  grab_ = nullptr;
  busy_ = again_ = false;
  if (image_.isNull()) return;
  image_ = QImage();
  imageChanged_ = true;
  update();
  emit readyChanged();
}

QSGNode* BackdropBlur::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  return updateImageNode(this, old, image_, imageChanged_);
}

void BackdropBlur::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) {
    update();      // meanwhile the last image stretches
    refresh(120);  // once the resize pauses
  }
}

void BackdropBlur::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  // Gone from view (the leave motion has ended): nothing is kept.
  if (change == ItemVisibleHasChanged && !value.boolValue && !active_) drop();
}

}  // namespace quillow
