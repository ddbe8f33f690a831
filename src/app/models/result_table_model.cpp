#include "models/result_table_model.hpp"

namespace quillow {

ResultTableModel::ResultTableModel(std::vector<TableColumn> columns, int leftColumns, QObject* parent)
    : QAbstractListModel(parent), columns_(std::move(columns)), leftColumns_(leftColumns) {}

void ResultTableModel::setRows(std::vector<TableRow> rows) {
  const int before = count();
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
  if (count() != before) emit countChanged();
}

int ResultTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant ResultTableModel::data(const QModelIndex& index, int role) const {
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

QList<qreal> ResultTableModel::widths() const {
  QList<qreal> out;
  for (const TableColumn& c : columns_) out << c.width;
  return out;
}

QStringList ResultTableModel::looks() const {
  QStringList out;
  for (const TableColumn& c : columns_) out << c.look;
  return out;
}

}  // namespace quillow
