// SPDX-License-Identifier: GPL-3.0-or-later
#include "items/timeline_chart_layer.hpp"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

#include "results/chart_geometry.hpp"
#include "facades/facade_set.hpp"
#include "facades/store_facade.hpp"
#include "facades/style_facade.hpp"

namespace quillow {

namespace {

// Draws the chart of a finished test as one of two layers, chosen by the part property. The
// store's result and the style come in through reload() and inputsChanged(), and inputs() gathers
// them into one value that the static painters work from. The series part hands that value to a
// background render and paint() shows the image it delivers, while the other part paints its axes
// straight from paint(). Both painters build the same Plot from the inputs, so curves, bars, grid
// and labels line up without the layers talking to each other.
constexpr qreal kMinBarBand = 3;      // narrower categories share bars
constexpr qreal kPixelsPerPoint = 3;  // line detail on long tests
constexpr qreal kMinMarkerBand = 7;   // closer categories draw no markers

QColor alpha(QColor c, double a) {
  // The factor scales the alpha the colour already has, so a half-transparent theme colour at 0.4
  // ends at 0.2.
  c.setAlphaF(float(c.alphaF() * a));
  return c;
}

// The plot and its scales, the same for both layers.
struct Plot {
  // The edges are in item coordinates with y growing downwards, so bottom is the larger number and
  // values are subtracted from it.
  qreal left, top, right, bottom, width, height;
  std::size_t n;
  ValueAxis wpm, errors;
  qreal band;  // distance between two categories

  explicit Plot(const ChartInputs& in) {
    left = TimelineChartLayer::kLeft;
    top = TimelineChartLayer::kTop;
    // With an item 694 px wide, left is 48 and right is 694 - 46 = 648, which leaves a plot 600 px
    // wide.
    right = in.size.width() - TimelineChartLayer::kRight;
    bottom = in.size.height() - TimelineChartLayer::kBottom;
    width = right - left;
    height = bottom - top;
    n = in.timeline->size();
    // The personal best takes part in the maximum, so its dashed line has room on the wpm axis
    // even when the whole test was slower.
    int largest = in.personalBest;
    for (const TimelineSample& s : *in.timeline) largest = std::max({largest, s.wpm, s.raw});
    wpm = niceValueAxis(largest);
    errors = errorsAxis(*in.timeline);
    // There are n - 1 gaps between n categories: 61 samples over 600 px give a band of 10. One
    // sample or none would divide by zero or wrap round, so the band is then the full width.
    band = n <= 1 ? width : width / qreal(n - 1);
  }
  // Both painters check this first; an item smaller than its margins has a negative width or
  // height here.
  bool usable() const { return n > 0 && width > 0 && height > 0; }
  qreal x(double index) const { return categoryX(index, n, left, width); }
  qreal yWpm(double v) const { return bottom - height * v / wpm.max; }
  // The same height is scaled by the errors axis, so a bar and a line point at one height stand
  // for different numbers.
  qreal yErrors(double v) const { return bottom - height * v / errors.max; }
};

QFont monoFont(const ChartInputs& in) {
  QFont f(in.monoFont);
  f.setStyleHint(QFont::Monospace);
  f.setPixelSize(11);
  return f;
}

// A smooth curve through the points; points a few pixels apart are simply joined.
QPainterPath linePath(const std::vector<ChartPoint>& points, bool dense) {
  QPainterPath path;
  // The early return also protects front(), which must not be called on an empty vector.
  if (points.empty()) return path;
  path.moveTo(points.front().x, points.front().y);
  if (dense) {
    for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i].x, points[i].y);
    return path;
  }
  for (const CubicSegment& s : smoothCurve(points)) path.cubicTo(s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.to.x, s.to.y);
  return path;
}

}  // namespace

TimelineChartLayer::TimelineChartLayer(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setRenderTarget(QQuickPaintedItem::Image);
  setAntialiasing(true);
}

void TimelineChartLayer::classBegin() {
  QQuickPaintedItem::classBegin();
  // The connections are made before the first reload(), so later session and look changes arrive
  // through the same two paths.
  const FacadeSet facades = facadesOf(this);
  store_ = facades.store;
  style_ = facades.style;
  if (store_) connect(store_, &StoreFacade::sessionChanged, this, &TimelineChartLayer::onSession);
  if (style_) connect(style_, &StyleFacade::lookChanged, this, &TimelineChartLayer::inputsChanged);
  reload();
}

TimelineChartLayer::~TimelineChartLayer() = default;

void TimelineChartLayer::setPart(const QString& part) {
  if (part == part_) return;
  part_ = part;
  emit partChanged();
  inputsChanged();
}

void TimelineChartLayer::onSession(const FieldSet& f) {
  // Session signals without the result field are ignored, so typing does not cause a reload.
  if (has(f, Field::Result)) reload();
}

void TimelineChartLayer::reload() {
  // The static empty vector gives the reference below something that outlives the call when there
  // is no store or no result.
  static const std::vector<TimelineSample> none;
  const auto& next = store_ && store_->state().result ? store_->state().result->timeline : none;
  // An equal, non-empty timeline changes nothing and starts no new render. An empty one goes on,
  // so the first reload() also reaches inputsChanged().
  if (next == *timeline_ && !next.empty()) return;
  // A new vector replaces the old one instead of being changed in place, because a running render
  // may still hold the old one through its ChartInputs.
  timeline_ = std::make_shared<const std::vector<TimelineSample>>(next);
  emit timelineChanged();
  inputsChanged();
}

void TimelineChartLayer::setPersonalBest(int value) {
  if (value == personalBest_) return;
  personalBest_ = value;
  emit personalBestChanged();
  inputsChanged();
}

void TimelineChartLayer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  // A pure move ends here, since the picture depends on the size alone.
  if (newGeometry.size() == oldGeometry.size()) return;
  emit plotChanged();
  if (part_ == "series") renderSeries();  // a new size draws the same chart again, without a reveal
  else update();
}

ChartInputs TimelineChartLayer::inputs() const {
  ChartInputs in;
  // This copies the shared pointer, not the samples, and keeps them alive for as long as the
  // inputs exist.
  in.timeline = timeline_;
  in.personalBest = personalBest_;
  in.size = size();
  // Without a style the layout name stays empty and the colours stay default-constructed.
  if (const StyleFacade* theme = style_) {
    in.layout = theme->layoutId();
    in.monoFont = theme->monoFont();
    in.primary = theme->primary();
    in.accent2 = theme->accent2();
    in.dim = theme->dim();
    in.faint = theme->faint();
  }
  return in;
}

void TimelineChartLayer::inputsChanged() {
  if (part_ == "series") renderSeries();
  else update();
  // Sent for data, part, personal best and look changes but not from geometryChange(), so resizing
  // does not replay the reveal.
  emit reconfigured();
}

// Paints the series into an image off the window's thread; only the newest request is shown.
void TimelineChartLayer::renderSeries() {
  const ChartInputs in = inputs();
  // With nothing to draw, the pending request is cancelled and the old image dropped, so the
  // previous chart does not stay on screen.
  if (in.timeline->empty() || in.size.isEmpty()) {
    seriesRender_.cancel();
    series_ = QImage();
    update();
    return;
  }
  // The ratio is read here on the item's own thread, as the painting function must not touch the
  // window.
  const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
  // The painting function captures the inputs by value and calls a static method, so it reads no
  // member of the item. Only the second function, which receives the image, uses this.
  seriesRender_.request(in.size, dpr, [in](QPainter& p) { paintSeries(p, in); }, this, [this](QImage image) {
    series_ = std::move(image);
    update();
  });
}

qreal TimelineChartLayer::categoryXOf(int index) const {
  // A negative index counts as 0, which covers the -1 that categoryAtX() returns for an empty
  // timeline.
  return categoryX(std::max(0, index), timeline_->size(), kLeft, plotRight() - kLeft);
}

int TimelineChartLayer::categoryAtX(qreal x) const {
  if (timeline_->empty()) return -1;
  return int(categoryAt(x, timeline_->size(), kLeft, plotRight() - kLeft));
}

QVariantMap TimelineChartLayer::sample(int index) const {
  // An index outside the timeline gives an empty map; the sign is tested first because a negative
  // int would turn into a huge size_t.
  if (index < 0 || std::size_t(index) >= timeline_->size()) return {};
  const TimelineSample& s = (*timeline_)[std::size_t(index)];
  return {{"second", s.second}, {"wpm", s.wpm}, {"raw", s.raw}, {"errors", s.errors}};
}

qreal TimelineChartLayer::playheadX(qreal ms) const {
  const auto at = playheadCategory(*timeline_, ms);
  return at ? categoryX(*at, timeline_->size(), kLeft, plotRight() - kLeft) : -1;
}

void TimelineChartLayer::paint(QPainter* p) {
  // Counted before the part is looked at, so a series paint without a finished image counts as
  // well.
  ++paintCount_;
  if (part_ == "series") {
    if (!series_.isNull()) p->drawImage(QPointF(0, 0), series_);
    return;
  }
  paintAxes(*p, inputs());
}

void TimelineChartLayer::paintAxes(QPainter& p, const ChartInputs& in) {
  const Plot plot(in);
  if (!plot.usable()) return;
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const QFont mono = monoFont(in);
  p.setFont(mono);
  const QFontMetricsF fm(mono);
  const QColor grid = alpha(in.faint, 0.4);

  // Horizontal grid with the wpm labels on the left, the errors labels on the right.
  for (double v = 0; v <= plot.wpm.max + 1e-9; v += plot.wpm.interval) {
    const qreal y = plot.yWpm(v);
    // At zero only the label is drawn, because the solid base line is painted there further down.
    if (v > 0) {
      p.setPen(QPen(grid, 1));
      p.drawLine(QPointF(plot.left, y), QPointF(plot.right, y));
    }
    p.setPen(in.dim);
    p.drawText(QRectF(0, y - 8, plot.left - 8, 16), Qt::AlignRight | Qt::AlignVCenter, QString::number(v, 'g', 6));
  }
  for (double v = 0; v <= plot.errors.max + 1e-9; v += plot.errors.interval) {
    p.setPen(in.dim);
    p.drawText(QRectF(plot.right + 8, plot.yErrors(v) - 8, kRight - 8, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QString::number(v));
  }
  // Categories: labels thinned so they never overlap, grid lines with them.
  const qreal labelWidth = fm.horizontalAdvance(QString::number(in.timeline->back().second)) + 10;
  // A label width of 28 over a band of 10 gives ceil(2.8) = 3, so categories 0, 3, 6 and so on are
  // labelled. The lower bound of 1 keeps the loop below moving forward.
  const std::size_t step = plot.n <= 1 ? 1 : std::max<std::size_t>(1, std::size_t(std::ceil(labelWidth / plot.band)));
  for (std::size_t i = 0; i < plot.n; i += step) {
    const qreal x = plot.x(double(i));
    // The first and last categories get no vertical line, as they lie on the edges of the plot.
    if (i > 0 && i + 1 < plot.n) {
      p.setPen(QPen(grid, 1));
      p.drawLine(QPointF(x, plot.top), QPointF(x, plot.bottom));
    }
    p.setPen(in.dim);
    p.drawText(QRectF(x - 30, plot.bottom + 6, 60, 16), Qt::AlignHCenter | Qt::AlignTop,
               QString::number((*in.timeline)[i].second));
  }
  p.setPen(QPen(in.faint, 1));
  p.drawLine(QPointF(plot.left, plot.bottom), QPointF(plot.right, plot.bottom));

  // Axis names, centred along their axes.
  auto axisName = [&](const QString& name, qreal x) {
    p.save();
    // The origin moves to the middle of the axis before the turn, so the rectangle's width then
    // runs along the plot's height. The extra 40 px at each end give the name room on a low plot.
    p.translate(x, plot.top + plot.height / 2);
    p.rotate(-90);
    p.setPen(in.dim);
    p.drawText(QRectF(-plot.height / 2 - 40, -8, plot.height + 80, 16), Qt::AlignCenter, name);
    p.restore();
  };
  axisName("Words per Minute", plot.left - 34);
  axisName("Errors", plot.right + 28);

  // Legend at the top right, 8 px from the edge.
  const std::pair<QString, QColor> legend[] = {{"wpm", in.primary}, {"raw", in.dim}, {"errors", alpha(in.accent2, 0.6)}};
  qreal x = in.size.width() - 8;
  // Entries are placed from the last to the first, since the right edge is the fixed one. For
  // each, x moves left by the text, then 18 px for the 14 px marker and its 4 px gap, then 12 px
  // to the next entry.
  for (int i = 2; i >= 0; --i) {
    x -= fm.horizontalAdvance(legend[i].first);
    p.setPen(in.dim);
    // Markers span y 8 to 16, so the baseline is set from their middle at 12 to centre the text on
    // them.
    p.drawText(QPointF(x, 12 + fm.ascent() / 2 - 1), legend[i].first);
    x -= 18;
    QPainterPath marker;
    marker.addRoundedRect(QRectF(x, 8, 14, 8), 3, 3);
    p.fillPath(marker, legend[i].second);
    x -= 12;
  }
}

void TimelineChartLayer::paintSeries(QPainter& p, const ChartInputs& in) {
  const Plot plot(in);
  if (!plot.usable()) return;
  const std::size_t n = plot.n;
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);

  // Errors: bars on the right axis with rounded top corners. On a long test one bar stands for
  // the most errors of the seconds under a few pixels; thin bars are filled opaque into their
  // own image and blended once, which keeps thousands of them cheap.
  std::vector<Bucket> bars;
  if (plot.band >= kMinBarBand) {
    // Here one bar belongs to one second, and its centre is the sample's index.
    for (std::size_t i = 0; i < n; ++i) bars.push_back({double(i), double((*in.timeline)[i].errors)});
  } else {
    std::vector<double> errors(n);
    for (std::size_t i = 0; i < n; ++i) errors[i] = (*in.timeline)[i].errors;
    // A 600 px plot asks for 200 buckets. Their centres are fractional category indexes, which is
    // why Plot::x takes a double.
    bars = bucketMax(errors, std::size_t(plot.width / kMinBarBand));
  }
  // A bar fills 45 percent of its share of the width: a band of 10 gives 4.5 px and the rounded
  // form, a share of 3 px gives 1.35 px and the thin form.
  const qreal barW = (plot.band >= kMinBarBand ? plot.band : plot.width / qreal(std::max<std::size_t>(1, bars.size()))) * 0.45;
  if (barW < 4) {
    QImage layer(p.device()->width(), p.device()->height(), QImage::Format_ARGB32_Premultiplied);
    // The image has the target's pixel size and ratio, so the same logical coordinates apply and
    // drawing it at the origin puts the bars in place.
    layer.setDevicePixelRatio(p.device()->devicePixelRatioF());
    layer.fill(Qt::transparent);
    QPainter bp(&layer);
    for (const Bucket& b : bars)
      if (b.value > 0) {
        const qreal top = plot.yErrors(b.value);
        bp.fillRect(QRectF(plot.x(b.center) - barW / 2, top, barW, plot.bottom - top), in.accent2);
      }
    // The painter has to finish before its image is drawn with another one.
    bp.end();
    p.save();
    p.setOpacity(0.6);
    p.drawImage(QPointF(0, 0), layer);
    p.restore();
  } else {
    const QColor barColor = alpha(in.accent2, 0.6);
    for (const Bucket& b : bars) {
      if (b.value <= 0) continue;
      const qreal top = plot.yErrors(b.value);
      const QRectF r(plot.x(b.center) - barW / 2, top, barW, plot.bottom - top);
      // The radius is limited to half the height, so a bar 3 px high gets corners of 1.5 px and
      // the two curves stay inside it.
      const qreal rad = std::min<qreal>(2, r.height() / 2);
      QPainterPath bar;
      bar.moveTo(r.bottomLeft());
      bar.lineTo(r.left(), r.top() + rad);
      bar.quadTo(r.topLeft(), QPointF(r.left() + rad, r.top()));
      bar.lineTo(r.right() - rad, r.top());
      bar.quadTo(r.topRight(), QPointF(r.right(), r.top() + rad));
      bar.lineTo(r.bottomRight());
      bar.closeSubpath();
      p.fillPath(bar, barColor);
    }
  }

  // Lines through at most one point every few pixels, keeping each series' peaks.
  const bool dense = plot.band < kMinMarkerBand;
  // The lower bound of 2 leaves a line its two ends on a very narrow plot; 600 px allow 200
  // points.
  const std::size_t maxPoints = std::max<std::size_t>(2, std::size_t(plot.width / kPixelsPerPoint));
  // The member pointer lets raw and wpm share this code. Indexes from decimate() are mapped
  // through the full category scale, so dropping points does not shift the others.
  auto pointsOf = [&](int TimelineSample::*member) {
    std::vector<double> values(n);
    for (std::size_t i = 0; i < n; ++i) values[i] = (*in.timeline)[i].*member;
    std::vector<ChartPoint> pts;
    for (std::size_t i : decimate(values, maxPoints)) pts.push_back({plot.x(double(i)), plot.yWpm(values[i])});
    return pts;
  };
  auto markers = [&](const std::vector<ChartPoint>& pts, qreal size, const QColor& color) {
    if (dense) return;  // they would merge into a band
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // The size is a diameter, while drawEllipse() takes radii.
    for (const ChartPoint& pt : pts) p.drawEllipse(QPointF(pt.x, pt.y), size / 2, size / 2);
    p.setBrush(Qt::NoBrush);
  };

  const auto rawPts = pointsOf(&TimelineSample::raw);
  p.setPen(QPen(in.dim, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(linePath(rawPts, dense));
  markers(rawPts, 4, in.dim);

  // Wpm on top, in the layout's look.
  const auto wpmPts = pointsOf(&TimelineSample::wpm);
  const QPainterPath wpmPath = linePath(wpmPts, dense);
  if (in.layout == "soft") {
    // The fill closes a copy of the curve down to the base line; the curve itself stays open for
    // the stroke.
    QPainterPath area = wpmPath;
    area.lineTo(wpmPts.back().x, plot.bottom);
    area.lineTo(wpmPts.front().x, plot.bottom);
    area.closeSubpath();
    QLinearGradient fill(0, plot.top, 0, plot.bottom);
    fill.setColorAt(0, alpha(in.primary, 0.12));
    fill.setColorAt(1, alpha(in.primary, 0));
    p.fillPath(area, fill);
    QLinearGradient stroke(plot.left, 0, plot.right, 0);
    stroke.setColorAt(0, in.primary);
    stroke.setColorAt(1, in.accent2);
    p.setPen(QPen(QBrush(stroke), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  } else if (in.layout == "terminal") {
    // A glow of about 12 px: wide faint strokes under the line.
    for (int k = 5; k >= 1; --k) {
      // The widths run from 14 px down to 4.4 px. All five strokes overlap at the centre, where an
      // opaque colour reaches about 0.34 (1 - 0.92^5), and fewer overlap further out, which makes
      // the soft edge.
      p.setPen(QPen(alpha(in.primary, 0.08), 2 + k * 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPath(wpmPath);
    }
    p.setPen(QPen(in.primary, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  } else {
    p.setPen(QPen(in.primary, in.layout == "editorial" ? 1.5 : 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
  p.drawPath(wpmPath);
  markers(wpmPts, 5, in.primary);

  // Personal best: a dashed line with its label.
  if (in.personalBest > 0) {
    const qreal y = plot.yWpm(in.personalBest);
    QPen dash(in.dim, 1, Qt::CustomDashLine);
    // Dash lengths count in pen widths, so with a pen of 1 this is 4 px on and 4 px off.
    dash.setDashPattern({4, 4});
    p.setPen(dash);
    p.drawLine(QPointF(plot.left, y), QPointF(plot.right, y));
    p.setFont(monoFont(in));
    p.setPen(in.dim);
    p.drawText(QRectF(plot.left, y - 18, plot.width - 4, 16), Qt::AlignRight | Qt::AlignBottom,
               QStringLiteral("PB: %1").arg(in.personalBest));
  }
}

}  // namespace quillow
