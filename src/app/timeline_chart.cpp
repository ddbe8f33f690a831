/*
 * Draws the finished test's timeline with QPainter: error bars, then the raw and wpm lines, then
 * the personal best and the legend. A new result, personal best, theme or layout ends in
 * reconfigure(), which restarts a reveal from 0 to 1 or jumps to its end; each step of it asks for
 * a repaint. The bars and both lines scale their height by that reveal. Painting and the position
 * queries used by overlays share the same margins and category spacing, so a change to one must be
 * made in the other.
 */
#include "timeline_chart.hpp"

#include <QEasingCurve>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "results/chart_geometry.hpp"
#include "store_adapter.hpp"
#include "theme_adapter.hpp"

namespace quillow {

namespace {

constexpr int kReconfigureMs = 600;

// Multiplies the opacity the colour already has: a colour at 0.5 with a factor of 0.4 ends at 0.2.
QColor alpha(QColor c, double a) {
  c.setAlphaF(float(c.alphaF() * a));
  return c;
}

QPainterPath smoothPath(const std::vector<ChartPoint>& points) {
  QPainterPath path;
  if (points.empty()) return path;
  // Each segment holds only its control points and its end, so the path has to be placed on the
  // first point beforehand.
  path.moveTo(points.front().x, points.front().y);
  for (const CubicSegment& s : smoothCurve(points)) path.cubicTo(s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.to.x, s.to.y);
  return path;
}

}  // namespace

TimelineChart::TimelineChart(QQuickItem* parent) : QQuickPaintedItem(parent), store_(StoreAdapter::instance()) {
  setRenderTarget(QQuickPaintedItem::Image);
  setAntialiasing(true);
  revealAnimation_.setStartValue(0.0);
  revealAnimation_.setEndValue(1.0);
  revealAnimation_.setDuration(kReconfigureMs);
  revealAnimation_.setEasingCurve(QEasingCurve::OutCubic);
  connect(&revealAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    reveal_ = v.toReal();
    update();
  });
  if (store_) connect(store_, &StoreAdapter::sessionChanged, this, &TimelineChart::onSession);
  if (auto* theme = ThemeAdapter::instance()) {
    connect(theme, &ThemeAdapter::themeChanged, this, &TimelineChart::reconfigure);
    connect(theme, &ThemeAdapter::layoutChanged, this, &TimelineChart::reconfigure);
  }
  // Picks up a result that was already there before this item connected; the signal reports later
  // changes only.
  reload();
}

void TimelineChart::onSession(const FieldSet& f) {
  if (has(f, Field::Result)) reload();
}

void TimelineChart::reload() {
  std::vector<TimelineSample> next;
  // With no store or no result the new timeline stays empty, which clears the chart.
  if (store_ && store_->state().result) next = store_->state().result->timeline;
  // An unchanged timeline must not replay the reveal. Two empty ones go on and still emit
  // timelineChanged.
  if (next == timeline_ && !timeline_.empty()) return;
  timeline_ = std::move(next);
  emit timelineChanged();
  reconfigure();
}

void TimelineChart::setPersonalBest(int value) {
  if (value == personalBest_) return;
  personalBest_ = value;
  emit personalBestChanged();
  reconfigure();
}

// New inputs: the series grow in again, or appear at once under reduced motion.
void TimelineChart::reconfigure() {
  // Starting an animation that is already running does nothing, so it is stopped first to begin
  // again from 0.
  revealAnimation_.stop();
  const ThemeAdapter* theme = ThemeAdapter::instance();
  if (theme && theme->reducedMotion()) {
    // The animation may have been stopped halfway, so the full height is set by hand.
    reveal_ = 1;
    update();
  } else {
    revealAnimation_.start();
  }
}

void TimelineChart::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  // A mere move leaves the plot's edges, which derive from width and height, as they were.
  if (newGeometry.size() != oldGeometry.size()) {
    emit plotChanged();
    update();
  }
}

qreal TimelineChart::categoryXOf(int index) const {
  // Negative indexes count as 0. An item 694 wide has its plot from 48 to 648, so the width passed
  // is 600.
  return categoryX(std::size_t(std::max(0, index)), timeline_.size(), kLeft, plotRight() - kLeft);
}

int TimelineChart::categoryAtX(qreal x) const {
  if (timeline_.empty()) return -1;
  return int(categoryAt(x, timeline_.size(), kLeft, plotRight() - kLeft));
}

QVariantMap TimelineChart::sample(int index) const {
  // The sign is tested before the cast, which would turn -1 into a huge index. Out of range gives
  // an empty map.
  if (index < 0 || std::size_t(index) >= timeline_.size()) return {};
  const TimelineSample& s = timeline_[std::size_t(index)];
  return {{"second", s.second}, {"wpm", s.wpm}, {"raw", s.raw}, {"errors", s.errors}};
}

qreal TimelineChart::playheadX(qreal ms) const {
  const auto at = playheadCategory(timeline_, ms);
  if (!at) return -1;
  const qreal width = plotRight() - kLeft;
  // A single sample sits in the middle of the plot, which also keeps the division below from being
  // by zero. With five samples over 600 px, category 1 lies at 48 + 600 * 1 / 4 = 198.
  if (timeline_.size() <= 1) return kLeft + width / 2;
  return kLeft + width * *at / qreal(timeline_.size() - 1);
}

void TimelineChart::paint(QPainter* p) {
  // Counted before the early return, so a call that draws nothing is included.
  ++paintCount_;
  const ThemeAdapter* theme = ThemeAdapter::instance();
  // Later code relies on this: front() and back() need a sample, and the plot's width and height
  // must be positive.
  if (!theme || timeline_.empty() || width() <= kLeft + kRight || height() <= kTop + kBottom) return;
  const QString layout = theme->layoutId();
  const QColor primary = theme->primary(), accent2 = theme->accent2(), dim = theme->dim(), faint = theme->faint();
  const qreal left = kLeft, top = kTop, right = plotRight(), bottom = plotBottom();
  const qreal plotW = right - left, plotH = bottom - top;
  const std::size_t n = timeline_.size();

  // The personal best takes part in the maximum so that its line fits on the axis even when this
  // test was slower.
  int largest = personalBest_;
  for (const TimelineSample& s : timeline_) largest = std::max({largest, s.wpm, s.raw});
  const ValueAxis wpmAxis = niceValueAxis(largest);
  const ValueAxis errAxis = errorsAxis(timeline_);
  auto xAt = [&](std::size_t i) { return categoryX(i, n, left, plotW); };
  // Pixel rows grow downwards, so values are subtracted from the bottom. With the bottom at 224, a
  // plot 200 high and a maximum of 100, a value of 50 lands at 124.
  auto yWpm = [&](double v) { return bottom - plotH * v / wpmAxis.max; };
  auto yErr = [&](double v) { return bottom - plotH * v / errAxis.max; };

  p->setRenderHint(QPainter::Antialiasing, true);
  p->setRenderHint(QPainter::TextAntialiasing, true);
  QFont mono(theme->monoFont());
  mono.setStyleHint(QFont::Monospace);
  mono.setPixelSize(11);
  p->setFont(mono);
  const QFontMetricsF fm(mono);

  // Horizontal grid and left labels.
  const QColor grid = alpha(faint, 0.4);
  // The small tolerance keeps the top step when repeated addition lands just above the maximum.
  for (double v = 0; v <= wpmAxis.max + 1e-9; v += wpmAxis.interval) {
    const qreal y = yWpm(v);
    // At zero only the label is drawn; the stronger axis line further down takes the place of the
    // grid line.
    if (v > 0) {
      p->setPen(QPen(grid, 1));
      p->drawLine(QPointF(left, y), QPointF(right, y));
    }
    p->setPen(dim);
    const QString label = QString::number(v, 'g', 6);
    p->drawText(QRectF(0, y - 8, left - 8, 16), Qt::AlignRight | Qt::AlignVCenter, label);
  }
  // Right labels (errors): every step up to the top.
  for (double v = 0; v <= errAxis.max + 1e-9; v += errAxis.interval) {
    const qreal y = yErr(v);
    p->setPen(dim);
    p->drawText(QRectF(right + 8, y - 8, kRight - 8, 16), Qt::AlignLeft | Qt::AlignVCenter, QString::number(v));
  }
  // Categories: labels thinned so they never overlap, grid lines with them.
  const qreal labelWidth = fm.horizontalAdvance(QString::number(timeline_.back().second)) + 10;
  // With 61 samples over 600 px the spacing is 10, so a label needing 24 px gives ceil(2.4) = 3
  // and every third category is labelled. One sample has no spacing to divide by.
  const std::size_t step = n <= 1 ? 1 : std::max<std::size_t>(1, std::size_t(std::ceil(labelWidth / (plotW / qreal(n - 1)))));
  for (std::size_t i = 0; i < n; i += step) {
    const qreal x = xAt(i);
    if (i > 0 && i + 1 < n) {
      p->setPen(QPen(grid, 1));
      p->drawLine(QPointF(x, top), QPointF(x, bottom));
    }
    p->setPen(dim);
    p->drawText(QRectF(x - 30, bottom + 6, 60, 16), Qt::AlignHCenter | Qt::AlignTop, QString::number(timeline_[i].second));
  }
  p->setPen(QPen(faint, 1));
  p->drawLine(QPointF(left, bottom), QPointF(right, bottom));

  // Axis names, centred along their axes.
  auto axisName = [&](const QString& name, qreal x) {
    p->save();
    // The origin moves to the middle of the axis before turning, so the text reads upwards and is
    // centred on it. The box overhangs by 40 px at both ends to leave room for a name on a short
    // plot.
    p->translate(x, top + plotH / 2);
    p->rotate(-90);
    p->setPen(dim);
    p->drawText(QRectF(-plotH / 2 - 40, -8, plotH + 80, 16), Qt::AlignCenter, name);
    p->restore();
  };
  axisName("Words per Minute", left - 34);
  axisName("Errors", right + 28);

  p->save();
  // Leaves 6 px at the top and sides for strokes and markers on the edge, but ends exactly at the
  // axis, so nothing in the series shows below it.
  p->setClipRect(QRectF(left - 6, top - 6, plotW + 12, plotH + 6));

  // Errors: bars with rounded top corners.
  const qreal band = n <= 1 ? plotW : plotW / qreal(n - 1);
  const qreal barW = band * 0.45;
  const QColor barColor = alpha(accent2, 0.6);
  for (std::size_t i = 0; i < n; ++i) {
    if (timeline_[i].errors <= 0) continue;
    const qreal h = (bottom - yErr(timeline_[i].errors)) * reveal_;
    const QRectF r(xAt(i) - barW / 2, bottom - h, barW, h);
    QPainterPath bar;
    // Half the shorter side caps the radius, so a bar just starting to grow keeps a valid shape: 1
    // px high gives 0.5 instead of 2.
    const qreal rad = std::min<qreal>(2, std::min(r.width(), r.height()) / 2);
    bar.moveTo(r.bottomLeft());
    bar.lineTo(r.left(), r.top() + rad);
    bar.quadTo(r.topLeft(), QPointF(r.left() + rad, r.top()));
    bar.lineTo(r.right() - rad, r.top());
    bar.quadTo(r.topRight(), QPointF(r.right(), r.top() + rad));
    bar.lineTo(r.bottomRight());
    bar.closeSubpath();
    p->fillPath(bar, barColor);
  }

  auto pointsOf = [&](auto value) {
    std::vector<ChartPoint> pts;
    pts.reserve(n);
    // Points rise from the axis: with the bottom at 224 and a final y of 124, half the reveal puts
    // a point at 174.
    for (std::size_t i = 0; i < n; ++i) pts.push_back({xAt(i), bottom - (bottom - yWpm(value(timeline_[i]))) * reveal_});
    return pts;
  };
  auto markers = [&](const std::vector<ChartPoint>& pts, qreal size, const QColor& color) {
    p->setPen(Qt::NoPen);
    p->setBrush(color);
    for (const ChartPoint& pt : pts) p->drawEllipse(QPointF(pt.x, pt.y), size / 2, size / 2);
    // Curves are drawn with drawPath afterwards, which would fill them if the brush were left set.
    p->setBrush(Qt::NoBrush);
  };

  // Raw: a dim line.
  const auto rawPts = pointsOf([](const TimelineSample& s) { return s.raw; });
  p->setPen(QPen(dim, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p->drawPath(smoothPath(rawPts));
  markers(rawPts, 4, dim);

  // Wpm: the line in the layout's look.
  const auto wpmPts = pointsOf([](const TimelineSample& s) { return s.wpm; });
  const QPainterPath wpmPath = smoothPath(wpmPts);
  if (layout == "soft") {
    // A copy is closed down to the axis for the fill, so that the line itself stays open. Each
    // branch here leaves its pen set for the shared drawPath below.
    QPainterPath area = wpmPath;
    area.lineTo(wpmPts.back().x, bottom);
    area.lineTo(wpmPts.front().x, bottom);
    area.closeSubpath();
    QLinearGradient fill(0, top, 0, bottom);
    fill.setColorAt(0, alpha(primary, 0.12));
    fill.setColorAt(1, alpha(primary, 0));
    p->fillPath(area, fill);
    QLinearGradient stroke(left, 0, right, 0);
    stroke.setColorAt(0, primary);
    stroke.setColorAt(1, accent2);
    p->setPen(QPen(QBrush(stroke), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  } else if (layout == "terminal") {
    // A glow of about 12 px: wide faint strokes under the line.
    for (int k = 6; k >= 1; --k) {
      // Widths run from 14 down to 4, and the strokes overlap most at the centre, where six layers
      // of 0.07 add up to about 0.35 opacity.
      p->setPen(QPen(alpha(primary, 0.07), 2 + k * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p->drawPath(wpmPath);
    }
    p->setPen(QPen(primary, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  } else {
    p->setPen(QPen(primary, layout == "editorial" ? 1.5 : 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
  p->drawPath(wpmPath);
  markers(wpmPts, 5, primary);
  // Lifts the clip before the personal best is drawn: at the very top of the axis its label would
  // reach above the clipped area.
  p->restore();

  // Personal best: a dashed line with its label.
  if (personalBest_ > 0) {
    // The reveal is not applied here, so the line stands at its final height while the series grow
    // towards it.
    const qreal y = yWpm(personalBest_);
    QPen dash(dim, 1, Qt::CustomDashLine);
    // Dash lengths are in pen widths; at width 1 that is 4 px on and 4 px off.
    dash.setDashPattern({4, 4});
    p->setPen(dash);
    p->drawLine(QPointF(left, y), QPointF(right, y));
    p->setPen(dim);
    p->drawText(QRectF(left, y - 18, plotW - 4, 16), Qt::AlignRight | Qt::AlignBottom,
                QStringLiteral("PB: %1").arg(personalBest_));
  }

  // Legend at the top right.
  struct Item {
    QString name;
    QColor color;
  };
  const Item legend[] = {{"wpm", primary}, {"raw", dim}, {"errors", barColor}};
  qreal x = width() - 8;
  // Laid out from the right edge inwards, so the last entry comes first and x always marks the
  // left end of what is placed. The 18 px step covers a 14 px marker and a 4 px gap.
  for (int i = 2; i >= 0; --i) {
    const qreal textW = fm.horizontalAdvance(legend[i].name);
    x -= textW;
    p->setPen(dim);
    // The y given is the text's baseline, shifted so that the words are centred near 12, the
    // middle of the marker.
    p->drawText(QPointF(x, 12 + fm.ascent() / 2 - 1), legend[i].name);
    x -= 18;
    QPainterPath marker;
    marker.addRoundedRect(QRectF(x, 8, 14, 8), 3, 3);
    p->fillPath(marker, legend[i].color);
    x -= 12;
  }
}

}  // namespace quillow
