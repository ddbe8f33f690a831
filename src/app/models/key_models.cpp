// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/key_models.hpp"

#include <algorithm>
#include <cmath>

#include "analysis/keystroke_patterns.hpp"
#include "metrics/metrics.hpp"
#include "practice/practice_stats.hpp"
#include "text/unicode.hpp"

namespace quillow {

namespace {
// Converts from UTF-32, so a character beyond U+FFFF becomes a surrogate pair instead of being cut
// off.
QString text(char32_t ch) { return QString::fromUcs4(&ch, 1); }
}  // namespace

QColor heatQColor(const KeyFigures& figures) {
  const auto hsl = heatColour(figures.accuracy, figures.presses);
  if (!hsl) return {};
  // Hue comes in degrees and the other two in percent, while Qt wants fractions: a hue of 120
  // becomes 0.333, a lightness of 45 becomes 0.45.
  return QColor::fromHslF(float(hsl->hue) / 360.f, float(hsl->saturation) / 100.f, float(hsl->lightness) / 100.f);
}

void HeatmapKeysModel::reset(const KeyStatsMap& stats, const std::vector<char32_t>& selection,
                             const KeyboardLayout& layout) {
  beginResetModel();
  keys_.clear();
  // The width only grows in the loop below, so it has to start from 0 or a narrower layout would
  // keep the old one.
  columns_ = 0;
  for (const HeatmapKey& key : heatmapKeys(layout)) {
    const KeyFigures f = keyFigures(stats, key.ch);
    QString tip = QString::fromStdString(keyTooltip(key.ch, f));
    QString others;
    for (char32_t other : key.others) {
      const KeyFigures of = keyFigures(stats, other);
      // Characters of the key that were not typed add neither a mark nor a tooltip line.
      if (of.presses == 0) continue;
      others += text(other);
      tip += QLatin1Char('\n') + QString::fromStdString(keyTooltip(other, of));
    }
    // The values are matched to the fields of Key by position, so a field inserted there shifts
    // those after it. `x` is the last field and is set separately below.
    keys_.push_back({key.ch, key.row, key.column, text(key.ch), QString::fromStdString(accuracyPercentText(f)), tip,
                     others, heatQColor(f), std::find(selection.begin(), selection.end(), key.ch) != selection.end(),
                     QString::fromStdString(keySpokenText(key.ch, f))});
    keys_.back().x = key.x;
    // A key may start at a fraction of a key's width: one at 12.5 reaches to 13.5, which rounds up
    // to 14 columns.
    columns_ = std::max(columns_, int(std::ceil(key.x + 1)));
  }
  endResetModel();
  emit columnsChanged();
}

// Reports just the keys whose mark changed, and just that role, so a view can keep its items
// instead of rebuilding the board as after reset().
void HeatmapKeysModel::setSelection(const std::vector<char32_t>& selection) {
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    const bool selected = std::find(selection.begin(), selection.end(), keys_[i].ch) != selection.end();
    if (selected == keys_[i].selected) continue;
    keys_[i].selected = selected;
    const QModelIndex at = index(int(i));
    emit dataChanged(at, at, {SelectedRole});
  }
}

int HeatmapKeysModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(keys_.size()); }

QVariant HeatmapKeysModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= int(keys_.size())) return {};
  const Key& k = keys_[std::size_t(index.row())];
  switch (role) {
    case LabelRole: return k.label;
    case RowRole: return k.row;
    case ColumnRole: return k.column;
    case PercentRole: return k.percent;
    case TipRole: return k.tip;
    case HeatRole: return k.heat;
    case SelectedRole: return k.selected;
    case OthersRole: return k.others;
    case SpokenRole: return k.spoken;
    case XRole: return k.x;
    default: return {};
  }
}

QHash<int, QByteArray> HeatmapKeysModel::roleNames() const {
  return {{LabelRole, "label"}, {RowRole, "keyRow"},  {ColumnRole, "keyColumn"}, {PercentRole, "percent"},
          {TipRole, "tip"},     {HeatRole, "heat"},   {SelectedRole, "selected"}, {OthersRole, "others"},
          {SpokenRole, "spoken"}, {XRole, "keyX"}};
}

void WeakKeysModel::reset(const KeyStatsMap& stats, std::size_t count) {
  beginResetModel();
  rows_.clear();
  const std::vector<WeakKey> ranking = rankWeakKeys(stats);
  // A short ranking gives fewer rows: with 3 ranked keys and a `count` of 8 there are 3.
  for (std::size_t i = 0; i < std::min(count, ranking.size()); ++i) {
    const WeakKey& w = ranking[i];
    // Accuracy arrives as a fraction and is shown as a whole percent, 0.934 as 93; the heat colour
    // takes the fraction itself. The empty braces leave the `instead` text blank until
    // setTypedInstead() fills it.
    rows_.push_back({w.ch, w.ch == U' ' ? QStringLiteral("\u2423") : text(w.ch),
                     QString::number(roundHalfUp(w.latencyMs)) + "ms", QString::fromStdString(problemKeyTip(w)), {},
                     roundHalfUp(w.accuracy * 100), heatQColor({w.attempts, w.accuracy, w.latencyMs})});
  }
  endResetModel();
}

// Works on the rows that reset() made, so it has to be called again after each reset(), which
// drops these texts.
void WeakKeysModel::setTypedInstead(const std::vector<TestRecording>& recordings) {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    QStringList parts;
    // Blank and line break get visible signs, as they would otherwise leave a count with nothing
    // before it.
    for (const Confusion& c : confusionsFor(recordings, rows_[i].ch))
      parts << (c.typed == U' ' ? QStringLiteral("\u2423") : c.typed == U'\n' ? QStringLiteral("\u21b5") : text(c.typed)) +
                   QStringLiteral(" ") + QString::number(c.count);
    // A key without confusions gets an empty text, which also clears one left from an earlier
    // call.
    rows_[i].instead = parts.join(QStringLiteral(" \u00b7 "));
  }
  // One signal covers the whole list. An empty list has no last row to name, hence the check.
  if (!rows_.empty()) emit dataChanged(index(0), index(int(rows_.size()) - 1), {InsteadRole});
}

int WeakKeysModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant WeakKeysModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= int(rows_.size())) return {};
  const Row& r = rows_[std::size_t(index.row())];
  switch (role) {
    case LabelRole: return r.label;
    case PercentRole: return r.percent;
    case LatencyRole: return r.latency;
    case HeatRole: return r.heat;
    case TipRole: return r.tip;
    case InsteadRole: return r.instead;
    default: return {};
  }
}

QHash<int, QByteArray> WeakKeysModel::roleNames() const {
  return {{LabelRole, "label"}, {PercentRole, "percent"}, {LatencyRole, "latency"}, {HeatRole, "heat"}, {TipRole, "tip"},
          {InsteadRole, "instead"}};
}

}  // namespace quillow
