// SPDX-License-Identifier: GPL-3.0-or-later
#include "items/speed_chart_plot.hpp"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "facades/facade_set.hpp"
#include "facades/style_facade.hpp"

namespace quillow {

// Turns test results into a shared, oldest-first series and plots it as a smoothed speed curve
// with grid, labels and dots. setSeries() and size changes run relayout(), which passes the speeds
// to layoutSpeedChart() and keeps the geometry in layout_; painting and the hover lookups both
// read that geometry. Reveal, theme and look changes leave the layout alone and just repaint.
SpeedSeries SpeedSeries::fromNewestFirst(const std::vector<TestResult>& results, std::size_t limit) {
  auto points = std::make_shared<std::vector<SpeedPoint>>();
  const std::size_t n = std::min(limit, results.size());
  points->reserve(n);
  // Counts down so the newest result ends up last. The test happens before the decrement, which
  // keeps the unsigned index from wrapping: with n = 2 it visits 1, then 0.
  for (std::size_t i = n; i-- > 0;) {
    const TestResult& r = results[i];
    points->push_back({r.wpm, r.accuracy, QString::fromStdString(r.modeLabel)});
  }
  return {std::move(points)};
}

SpeedChartPlot::SpeedChartPlot(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  relayout();
}

void SpeedChartPlot::classBegin() {
  QQuickPaintedItem::classBegin();
  style_ = facadesOf(this).style;
  if (!style_) return;
  connect(style_, &StyleFacade::themeChanged, this, [this] { update(); });
  connect(style_, &StyleFacade::lookChanged, this, [this] { update(); });
}

void SpeedChartPlot::setSeries(const SpeedSeries& series) {
  // Equality compares the shared pointers, so a fresh vector with the same numbers still counts as
  // a new series.
  if (series == series_) return;
  series_ = series;
  // Laid out before the signal, so handlers of seriesChanged already find matching plot geometry.
  relayout();
  emit seriesChanged();
}

void SpeedChartPlot::setReveal(qreal reveal) {
  reveal = std::clamp(reveal, 0.0, 1.0);
  if (reveal == reveal_) return;
  reveal_ = reveal;
  emit revealChanged();
  update();
}

void SpeedChartPlot::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) relayout();
}

void SpeedChartPlot::relayout() {
  std::vector<int> wpm;
  if (series_.points) {
    wpm.reserve(series_.points->size());
    for (const SpeedPoint& p : *series_.points) wpm.push_back(p.wpm);
  }
  layout_ = layoutSpeedChart(wpm, width(), height());
  emit plotChanged();
  update();
}

int SpeedChartPlot::indexAt(qreal x) const {
  if (layout_.points.empty()) return -1;
  return int(categoryAt(x, layout_.points.size(), layout_.left, layout_.right - layout_.left));
}

QPointF SpeedChartPlot::pointAt(int index) const {
  if (index < 0 || std::size_t(index) >= layout_.points.size()) return {};
  const ChartPoint& p = layout_.points[std::size_t(index)];
  return {p.x, p.y};
}

QString SpeedChartPlot::tipAt(int index) const {
  // count() is 0 for a series without points, so this check also keeps the null pointer from being
  // dereferenced.
  if (index < 0 || index >= count()) return {};
  const SpeedPoint& p = (*series_.points)[std::size_t(index)];
  // For example "72 wpm · 96%" with the mode label on a second line.
  return QString::number(p.wpm) + " wpm \u00b7 " + QString::number(p.accuracy) + "%\n" + p.label;
}

void SpeedChartPlot::paint(QPainter* p) {
  ++paintCount_;
  // An item too small to hold a plot area draws nothing, though the call is still counted.
  if (!style_ || layout_.right <= layout_.left || layout_.bottom <= layout_.top) return;
  const SpeedChart& c = layout_;
  p->setRenderHint(QPainter::Antialiasing);

  // Grid and value labels.
  QFont mono(style_->monoFont());
  mono.setStyleHint(QFont::Monospace);
  mono.setPixelSize(11);
  p->setFont(mono);
  const QFontMetricsF metrics(mono);
  for (const SpeedChart::GridLine& line : c.grid) {
    // The zero line is left out here because the solid axis below takes its place.
    if (line.value != 0) {
      p->setPen(QPen(StyleFacade::withAlpha(style_->faint(), 0.4), 1));
      p->drawLine(QPointF(c.left, line.y), QPointF(c.right, line.y));
    }
    p->setPen(style_->dim());
    const QString label = QString::number(line.value);
    // Right-aligned to end 8 pixels before the plot; half the cap height centres the digits on
    // their grid line.
    p->drawText(QPointF(c.left - 8 - metrics.horizontalAdvance(label), line.y + metrics.capHeight() / 2), label);
  }
  p->setPen(QPen(style_->faint(), 1));
  p->drawLine(QPointF(c.left, c.bottom), QPointF(c.right, c.bottom));
  if (c.points.empty()) return;

  // The series, drawn up to the reveal.
  p->save();
  // The reveal works by clipping, so the full curve keeps its shape while it appears. With the
  // plot from 40 to 440 and reveal 0.5 the clip ends at 244. The extra 4 pixels keep a dot of
  // radius 2.5 on the right edge whole.
  p->setClipRect(QRectF(0, 0, c.left + (c.right - c.left) * reveal_ + 4, height()));
  QPainterPath line;
  line.moveTo(c.points.front().x, c.points.front().y);
  for (const CubicSegment& s : c.curve) line.cubicTo(s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.to.x, s.to.y);
  // A single point encloses no area.
  if (c.points.size() > 1) {
    // Works on a copy: closing the path itself would make the stroke run along the axis too.
    QPainterPath area = line;
    area.lineTo(c.points.back().x, c.bottom);
    area.lineTo(c.points.front().x, c.bottom);
    area.closeSubpath();
    p->fillPath(area, StyleFacade::withAlpha(style_->primary(), 0.08));
  }
  QBrush stroke(style_->primary());
  if (style_->accentGradient()) {
    // Spans the whole plot rather than the revealed part, so colours stay put during the entrance.
    QLinearGradient gradient(c.left, 0, c.right, 0);
    gradient.setColorAt(0, style_->primary());
    gradient.setColorAt(1, style_->accent2());
    stroke = QBrush(gradient);
  }
  p->strokePath(line, QPen(stroke, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p->setPen(Qt::NoPen);
  p->setBrush(style_->primary());
  for (const ChartPoint& point : c.points) p->drawEllipse(QPointF(point.x, point.y), 2.5, 2.5);
  // Lifts the clip along with the pen and brush set above.
  p->restore();
}

}  // namespace quillow
