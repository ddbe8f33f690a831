// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One layer of the per-second chart of the finished test. The "axes" layer paints grid, labels,
// axis names and legend; the "series" layer paints the wpm and raw lines, the error bars and the
// personal-best line into an image on a worker thread (a long test has thousands of seconds) and
// shows it when done. The playhead and the tooltip are separate items over both, so moving them
// never repaints a layer.
#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QVariantMap>
#include <atomic>
#include <memory>
#include <vector>

#include "effects/background_image.hpp"
#include "metrics/result.hpp"
#include "store/app_store.hpp"

namespace quillow {

class StoreFacade;
class StyleFacade;

// What a layer paints from: the data, the theme's colours and the layout.
struct ChartInputs {
  std::shared_ptr<const std::vector<TimelineSample>> timeline;  // shared with the layer, never copied
  int personalBest = 0;
  QSizeF size;
  QString layout;
  QString monoFont;
  QColor primary, accent2, dim, faint;
};

class TimelineChartLayer : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QString part READ part WRITE setPart NOTIFY partChanged)
  Q_PROPERTY(int personalBest READ personalBest WRITE setPersonalBest NOTIFY personalBestChanged)
  Q_PROPERTY(int sampleCount READ sampleCount NOTIFY timelineChanged)
  Q_PROPERTY(qreal plotLeft READ plotLeft CONSTANT)
  Q_PROPERTY(qreal plotTop READ plotTop CONSTANT)
  Q_PROPERTY(qreal plotRight READ plotRight NOTIFY plotChanged)
  Q_PROPERTY(qreal plotBottom READ plotBottom NOTIFY plotChanged)

 public:
  explicit TimelineChartLayer(QQuickItem* parent = nullptr);
  void classBegin() override;
  ~TimelineChartLayer() override;

  void paint(QPainter* painter) override;

  QString part() const { return part_; }
  void setPart(const QString& part);
  int personalBest() const { return personalBest_; }
  void setPersonalBest(int value);
  int sampleCount() const { return int(timeline_->size()); }
  static constexpr qreal kLeft = 48, kRight = 46, kTop = 24, kBottom = 28;
  qreal plotLeft() const { return kLeft; }
  qreal plotTop() const { return kTop; }
  qreal plotRight() const { return width() - kRight; }
  qreal plotBottom() const { return height() - kBottom; }

  // Times the layer was painted (tests: playing and seeking must not repaint it).
  int paintCount() const { return paintCount_.load(); }
  // Where the playhead stands for a time in ms; -1 when there is no timeline.
  Q_INVOKABLE qreal playheadX(qreal ms) const;
  // The category under x, its position, and its second and values for the tooltip.
  Q_INVOKABLE int categoryAtX(qreal x) const;
  Q_INVOKABLE qreal categoryXOf(int index) const;
  Q_INVOKABLE QVariantMap sample(int index) const;

  // What the layers paint from now.
  ChartInputs inputs() const;
  // Painting, shared by the layers and usable on any thread.
  static void paintAxes(QPainter& p, const ChartInputs& in);
  static void paintSeries(QPainter& p, const ChartInputs& in);

 signals:
  void partChanged();
  void personalBestChanged();
  void timelineChanged();
  void plotChanged();
  // The inputs changed: the chart is re-configured (the view plays its reveal).
  void reconfigured();

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  struct Job;
  void onSession(const FieldSet& fields);
  void reload();
  void inputsChanged();
  void renderSeries();

  StoreFacade* store_ = nullptr;
  StyleFacade* style_ = nullptr;
  QString part_ = "axes";
  std::shared_ptr<const std::vector<TimelineSample>> timeline_ =
      std::make_shared<const std::vector<TimelineSample>>();
  int personalBest_ = 0;
  QImage series_;  // the series layer's finished image
  BackgroundImage seriesRender_;
  std::atomic<int> paintCount_ = 0;  // paint runs on the render thread
};

}  // namespace quillow
