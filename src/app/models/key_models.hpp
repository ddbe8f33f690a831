// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key analysis' lists: every heatmap key with its figures and heat colour, and the weakest
// keys. A key without presses has no heat colour (an invalid colour: the view shows the input
// background).
#include <QAbstractListModel>
#include <QColor>
#include <QQmlEngine>
#include <vector>

#include "analysis/key_heatmap.hpp"
#include "analysis/key_stats.hpp"
#include "metrics/recording.hpp"

namespace quillow {

QColor heatQColor(const KeyFigures& figures);

class HeatmapKeysModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the heatmap comes from the key analysis")
  // The board's width in keys.
  Q_PROPERTY(int columns READ columns NOTIFY columnsChanged)

 public:
  enum Role { LabelRole = Qt::UserRole + 1, RowRole, ColumnRole, PercentRole, TipRole, HeatRole, SelectedRole, OthersRole, SpokenRole, XRole };

  using QAbstractListModel::QAbstractListModel;
  // The keys of `layout`, each with its base character's figures; the other characters the key
  // types are marked on it when they have presses.
  void reset(const KeyStatsMap& stats, const std::vector<char32_t>& selection, const KeyboardLayout& layout);
  int columns() const { return columns_; }
  void setSelection(const std::vector<char32_t>& selection);
  char32_t keyAt(int index) const { return keys_[std::size_t(index)].ch; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void columnsChanged();

 private:
  struct Key {
    char32_t ch = 0;
    int row = 0, column = 0;
    QString label, percent, tip, others;
    QColor heat;
    bool selected = false;
    QString spoken;
    double x = 0;
  };
  std::vector<Key> keys_;
  int columns_ = 0;
};

// The weakest keys, worst first; a blank is shown as "␣".
class WeakKeysModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the weak keys come from the key analysis")

 public:
  enum Role { LabelRole = Qt::UserRole + 1, PercentRole, LatencyRole, HeatRole, TipRole, InsteadRole };

  using QAbstractListModel::QAbstractListModel;
  // The first `count` rows of the ranking.
  void reset(const KeyStatsMap& stats, std::size_t count = 8);
  // What was typed in place of each key in these tests ("j 3 · g 1"), most often first.
  void setTypedInstead(const std::vector<TestRecording>& recordings);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  struct Row {
    char32_t ch = 0;
    QString label, latency, tip, instead;
    int percent = 0;
    QColor heat;
  };
  std::vector<Row> rows_;
};

}  // namespace quillow
