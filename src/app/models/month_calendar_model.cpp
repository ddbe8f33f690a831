// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/month_calendar_model.hpp"

namespace quillow {

// Holds one month as a flat list of cells that a weekday grid can lay out directly. reset()
// rebuilds all cells from the progress data inside a model reset and stores the month. select()
// relies on that stored month to move the selection mark later without a rebuild.
MonthCalendarModel::MonthCalendarModel(QObject* parent) : QAbstractListModel(parent) {}

int MonthCalendarModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(cells_.size()); }

QVariant MonthCalendarModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Cell& c = cell(index.row());
  switch (role) {
    case DayRole: return c.day;
    case LevelRole: return c.level;
    case BestRole: return c.best;
    case TodayRole: return c.today;
    case SelectedRole: return c.selected;
    case TipRole: return c.tip;
    default: return {};
  }
}

QHash<int, QByteArray> MonthCalendarModel::roleNames() const {
  return {{DayRole, "day"},     {LevelRole, "level"},       {BestRole, "best"},
          {TodayRole, "today"}, {SelectedRole, "selected"}, {TipRole, "tip"}};
}

void MonthCalendarModel::reset(const MonthCalendar& month, const Progress& progress, LocalDay today,
                               std::optional<LocalDay> selected) {
  beginResetModel();
  month_ = month;
  // With blanks = 2, cells 0 and 1 keep day 0 and the 1st lands at index 2.
  cells_.assign(std::size_t(month.blanks), Cell{});
  for (int n = 1; n <= month.days; ++n) {
    const LocalDay day = month.dayAt(n);
    Cell c;
    c.day = n;
    c.today = day == today;
    // An empty optional equals no day, so nothing is marked.
    c.selected = day == selected;
    if (const DayStats* d = progress.find(day)) {
      c.level = activityLevel(d->count);
      c.best = QString::number(d->bestWpm);
      c.tip = QString::number(d->count) + " exercises \u00b7 best " + c.best + " wpm";
    } else {
      c.tip = QStringLiteral("no activity");
    }
    cells_.push_back(c);
  }
  endResetModel();
}

void MonthCalendarModel::select(std::optional<LocalDay> selected) {
  // Starts behind the blanks, whose day 0 is no date of the month.
  for (std::size_t i = std::size_t(month_.blanks); i < cells_.size(); ++i) {
    Cell& c = cells_[i];
    const bool now = month_.dayAt(c.day) == selected;
    // Moving from the 5th to the 9th announces two cells; choosing the same day again announces
    // none.
    if (c.selected == now) continue;
    c.selected = now;
    const QModelIndex at = index(int(i));
    emit dataChanged(at, at, {SelectedRole});
  }
}

}  // namespace quillow
