// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key analysis screen's data, taken when the view is created: the heatmap and the weakest
// keys from the per-key statistics, the drill selection (starting as the training characters)
// and the speed chart of the newest 60 results.
#include <QObject>
#include <QQmlEngine>
#include <vector>

#include "analysis/keystroke_patterns.hpp"
#include "items/speed_chart_plot.hpp"
#include "models/key_models.hpp"

namespace quillow {

class StoreFacade;

// A slow letter pair: the two letters, the mean time between them and how often they were typed.
struct SlowPairRow {
  Q_GADGET
  QML_VALUE_TYPE(slowPairRow)
  Q_PROPERTY(QString pair MEMBER pair CONSTANT)
  Q_PROPERTY(int ms MEMBER ms CONSTANT)
  Q_PROPERTY(int samples MEMBER samples CONSTANT)
 public:
  QString pair;
  int ms = 0;
  int samples = 0;
  bool operator==(const SlowPairRow&) const = default;
};

class KeyAnalysis : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT

  Q_PROPERTY(quillow::HeatmapKeysModel* heatmap READ heatmap CONSTANT)
  Q_PROPERTY(quillow::WeakKeysModel* weakKeys READ weakKeys CONSTANT)
  Q_PROPERTY(int weakKeyCount READ weakKeyCount NOTIFY statsTaken)
  Q_PROPERTY(QString drillText READ drillText NOTIFY selectionChanged)
  Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
  Q_PROPERTY(int testCount READ testCount NOTIFY resultsChanged)
  Q_PROPERTY(quillow::SpeedSeries chart READ chart NOTIFY resultsChanged)
  // The slowest letter pairs of the newest tests' keystrokes, a slowPairRow each.
  Q_PROPERTY(QVariantList slowPairs READ slowPairs NOTIFY patternsTaken)
  // The typing tips, each as the pieces its line flows (a list of strings; "[keys]" is a key cap).
  Q_PROPERTY(QVariantList tips READ tips CONSTANT)

 public:
  explicit KeyAnalysis(QObject* parent = nullptr);
  void classBegin() override;
  void componentComplete() override;

  HeatmapKeysModel* heatmap() { return &heatmap_; }
  WeakKeysModel* weakKeys() { return &weakKeys_; }
  int weakKeyCount() const { return weakKeys_.rowCount(); }
  QString drillText() const;
  bool hasSelection() const { return !selection_.empty(); }
  int testCount() const { return chart_.count(); }
  SpeedSeries chart() const { return chart_; }
  QVariantList slowPairs() const;
  static QVariantList tips();

  // Adds the heatmap key at `index` to the selection, or takes it out.
  Q_INVOKABLE void toggleKey(int index);
  Q_INVOKABLE void clearSelection();
  // A train test on the selection, or on the training characters when nothing is selected.
  Q_INVOKABLE void startDrill();
  // A practice text of words holding the slowest pairs.
  Q_INVOKABLE void startPairDrill();

 signals:
  void statsTaken();
  void selectionChanged();
  void resultsChanged();
  void patternsTaken();

 private:
  void setSelection(std::vector<char32_t> selection);

  StoreFacade* store_ = nullptr;
  std::vector<char32_t> selection_;
  HeatmapKeysModel heatmap_;
  WeakKeysModel weakKeys_;
  SpeedSeries chart_;
  std::vector<PairTiming> slowPairs_;
};

}  // namespace quillow
