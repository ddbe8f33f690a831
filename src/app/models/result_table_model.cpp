// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/result_table_model.hpp"

#include <algorithm>
#include <iterator>

namespace quillow {

// The columns are set here and never changed afterwards, so the properties built from them can be
// declared CONSTANT; only the rows vary over the model's life.
ResultTableModel::ResultTableModel(std::vector<TableColumn> columns, int leftColumns, QObject* parent)
    : QAbstractListModel(parent), columns_(std::move(columns)), leftColumns_(leftColumns) {}

void ResultTableModel::setRows(std::vector<TableRow> rows) {
  // Rows that stay are changed in place, so a view keeps their delegates; only the difference in
  // length is removed or inserted.
  const int before = count(), after = int(rows.size()), kept = std::min(before, after);
  // A table going from 5 rows to 3 removes rows 3 to 4 and then overwrites 0 to 2; going from 3 to
  // 5 it overwrites 0 to 2 and then inserts 3 to 4. Each change of length has to sit between its
  // begin and end calls, or views lose track of the row numbers.
  if (after < before) {
    beginRemoveRows({}, after, before - 1);
    rows_.resize(std::size_t(after));
    endRemoveRows();
  }
  std::move(rows.begin(), rows.begin() + kept, rows_.begin());
  // No roles are named, so views reread all of them for the kept rows, even where the new content
  // is equal.
  if (kept > 0) emit dataChanged(index(0), index(kept - 1));
  if (after > before) {
    beginInsertRows({}, before, after - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(rows.begin() + kept), std::make_move_iterator(rows.end()));
    endInsertRows();
  }
  if (after != before) emit countChanged();
}

int ResultTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant ResultTableModel::data(const QModelIndex& index, int role) const {
  // row() does no bounds check, so an index past the end has to be stopped here.
  if (!index.isValid() || index.row() >= count()) return {};
  const TableRow& r = row(index.row());
  switch (role) {
    case CellsRole: return r.cells;
    case InvalidRole: return r.invalid;
    case MarkedRole: return r.marked;
    default: return {};
  }
}

QHash<int, QByteArray> ResultTableModel::roleNames() const {
  return {{CellsRole, "cells"}, {InvalidRole, "invalid"}, {MarkedRole, "marked"}};
}

QStringList ResultTableModel::titles() const {
  QStringList out;
  for (const TableColumn& c : columns_) out << c.title;
  return out;
}

QStringList ResultTableModel::shortTitles() const {
  QStringList out;
  for (const TableColumn& c : columns_) out << (c.shortTitle.isEmpty() ? c.title : c.shortTitle);
  return out;
}

// The fallback is decided column by column: a width of 0.2 with a narrow width of 0 gives 0.2 in
// the narrow table too.
QList<qreal> ResultTableModel::narrowWidths() const {
  QList<qreal> out;
  for (const TableColumn& c : columns_) out << (c.narrowWidth > 0 ? c.narrowWidth : c.width);
  return out;
}

QList<qreal> ResultTableModel::widths() const {
  QList<qreal> out;
  for (const TableColumn& c : columns_) out << c.width;
  return out;
}

QList<int> ResultTableModel::looks() const {
  QList<int> out;
  for (const TableColumn& c : columns_) out << int(c.look);
  return out;
}

}  // namespace quillow
