#pragma once
// The per-second chart of the finished test: wpm and raw lines over error bars, with the
// personal-best line. Painted once per change of its inputs; the playhead and the tooltip are
// separate items laid over it, so moving them never repaints the chart.
#include <QQuickPaintedItem>
#include <QVariantAnimation>
#include <QVariantMap>
#include <atomic>
#include <vector>

#include "metrics/result.hpp"
#include "store/app_store.hpp"

namespace quillow {

class StoreAdapter;

class TimelineChart : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(int personalBest READ personalBest WRITE setPersonalBest NOTIFY personalBestChanged)
  Q_PROPERTY(int sampleCount READ sampleCount NOTIFY timelineChanged)
  Q_PROPERTY(qreal plotLeft READ plotLeft CONSTANT)
  Q_PROPERTY(qreal plotTop READ plotTop CONSTANT)
  Q_PROPERTY(qreal plotRight READ plotRight NOTIFY plotChanged)
  Q_PROPERTY(qreal plotBottom READ plotBottom NOTIFY plotChanged)

 public:
  explicit TimelineChart(QQuickItem* parent = nullptr);

  void paint(QPainter* painter) override;

  int personalBest() const { return personalBest_; }
  void setPersonalBest(int value);
  int sampleCount() const { return int(timeline_.size()); }
  qreal plotLeft() const { return kLeft; }
  qreal plotTop() const { return kTop; }
  qreal plotRight() const { return width() - kRight; }
  qreal plotBottom() const { return height() - kBottom; }
  // Times painted since creation, for tests that check what does not repaint.
  Q_INVOKABLE int paintCount() const { return paintCount_.load(); }

  // Where the playhead stands for a time in ms; -1 when there is no timeline.
  Q_INVOKABLE qreal playheadX(qreal ms) const;
  // The category under x and its position, and its second and values for the tooltip.
  Q_INVOKABLE int categoryAtX(qreal x) const;
  Q_INVOKABLE qreal categoryXOf(int index) const;
  Q_INVOKABLE QVariantMap sample(int index) const;

 signals:
  void personalBestChanged();
  void timelineChanged();
  void plotChanged();

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  static constexpr qreal kLeft = 48, kRight = 46, kTop = 24, kBottom = 28;
  void onSession(const FieldSet& fields);
  void reload();
  void reconfigure();

  StoreAdapter* store_ = nullptr;
  std::vector<TimelineSample> timeline_;
  int personalBest_ = 0;
  qreal reveal_ = 1;  // 0 … 1 while the series grow in
  QVariantAnimation revealAnimation_;
  std::atomic<int> paintCount_ = 0;  // paint runs on the render thread
};

}  // namespace quillow
