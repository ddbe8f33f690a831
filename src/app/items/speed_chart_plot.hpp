// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The speed-over-tests chart shared by the history and the labs: one point per result, oldest
// on the left, a smoothed line over a faint area, on a value axis from 0. Painted at once (it
// holds at most a few hundred points); the hovered point and its tooltip are items over it.
#include <QQuickPaintedItem>
#include <QString>
#include <memory>
#include <vector>

#include "history/history.hpp"
#include "metrics/result.hpp"

namespace quillow {

class StyleFacade;

struct SpeedPoint {
  int wpm = 0;
  int accuracy = 0;
  QString label;  // the result's mode label
};

// The points of a chart, shared rather than copied as they pass from a view-model to the chart.
struct SpeedSeries {
  Q_GADGET
  QML_VALUE_TYPE(speedSeries)
  Q_PROPERTY(int count READ count CONSTANT)
 public:
  std::shared_ptr<const std::vector<SpeedPoint>> points;  // oldest first

  int count() const { return points ? int(points->size()) : 0; }
  // The newest `limit` of `results` (given newest first), oldest first.
  static SpeedSeries fromNewestFirst(const std::vector<TestResult>& results, std::size_t limit = 100);
  bool operator==(const SpeedSeries& other) const { return points == other.points; }
};

class SpeedChartPlot : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillow::SpeedSeries series READ series WRITE setSeries NOTIFY seriesChanged)
  // How much of the line is drawn, left to right (the entrance after new data).
  Q_PROPERTY(qreal reveal READ reveal WRITE setReveal NOTIFY revealChanged)
  Q_PROPERTY(int count READ count NOTIFY seriesChanged)
  Q_PROPERTY(qreal plotLeft READ plotLeft NOTIFY plotChanged)
  Q_PROPERTY(qreal plotTop READ plotTop NOTIFY plotChanged)
  Q_PROPERTY(qreal plotRight READ plotRight NOTIFY plotChanged)
  Q_PROPERTY(qreal plotBottom READ plotBottom NOTIFY plotChanged)

 public:
  explicit SpeedChartPlot(QQuickItem* parent = nullptr);
  void classBegin() override;
  void paint(QPainter* painter) override;

  SpeedSeries series() const { return series_; }
  void setSeries(const SpeedSeries& series);
  qreal reveal() const { return reveal_; }
  void setReveal(qreal reveal);
  int count() const { return series_.count(); }
  qreal plotLeft() const { return layout_.left; }
  qreal plotTop() const { return layout_.top; }
  qreal plotRight() const { return layout_.right; }
  qreal plotBottom() const { return layout_.bottom; }

  // The point nearest to x (-1 without points), where it stands, and its tooltip text.
  Q_INVOKABLE int indexAt(qreal x) const;
  Q_INVOKABLE QPointF pointAt(int index) const;
  Q_INVOKABLE QString tipAt(int index) const;

  int paintCount() const { return paintCount_; }

 signals:
  void seriesChanged();
  void revealChanged();
  void plotChanged();

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  void relayout();

  StyleFacade* style_ = nullptr;
  SpeedSeries series_;
  SpeedChart layout_;
  qreal reveal_ = 1;
  int paintCount_ = 0;
};

}  // namespace quillow
