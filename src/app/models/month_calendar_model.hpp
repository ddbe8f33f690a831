// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cells of the shown month: a blank for each weekday before the 1st, then the days with their
// activity level, best speed and tooltip, today and the selected day marked.
#include <QAbstractListModel>
#include <QQmlEngine>
#include <optional>
#include <vector>

#include "progress/progress.hpp"

namespace quillow {

class MonthCalendarModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the month comes from the progress overview")

 public:
  enum Role { DayRole = Qt::UserRole + 1, LevelRole, BestRole, TodayRole, SelectedRole, TipRole };

  explicit MonthCalendarModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  void reset(const MonthCalendar& month, const Progress& progress, LocalDay today, std::optional<LocalDay> selected);
  void select(std::optional<LocalDay> selected);

  struct Cell {
    int day = 0;  // 0 for a blank
    int level = 0;
    QString best;  // the best speed of a day with rows
    bool today = false;
    bool selected = false;
    QString tip;
  };
  const Cell& cell(int index) const { return cells_[std::size_t(index)]; }

 private:
  MonthCalendar month_;
  std::vector<Cell> cells_;
};

}  // namespace quillow
