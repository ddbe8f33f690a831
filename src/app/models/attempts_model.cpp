#include "models/attempts_model.hpp"

namespace quillow {

void AttemptsModel::reset(const std::vector<TestResult>& results) {
  const int before = count();
  beginResetModel();
  rows_ = attemptRows(results);
  endResetModel();
  if (count() != before) emit countChanged();
}

int AttemptsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant AttemptsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count()) return {};
  const AttemptRow& row = rows_[std::size_t(index.row())];
  switch (role) {
    case CellsRole:
      return QStringList{QString::fromStdString(row.label), QString::number(row.wpm),
                         QString::number(row.accuracy) + '%', QString::number(row.consistency) + '%',
                         QString::number(row.rawWpm), QString::number(row.seconds) + 's'};
    case LatestRole: return row.latest;
    case InvalidRole: return row.invalid;
    default: return {};
  }
}

QHash<int, QByteArray> AttemptsModel::roleNames() const {
  return {{CellsRole, "cells"}, {LatestRole, "latest"}, {InvalidRole, "invalid"}};
}

QStringList AttemptsModel::titles() { return {"attempt", "wpm", "acc", "consistency", "raw", "time"}; }
QList<qreal> AttemptsModel::widths() { return {0.28, 0.12, 0.14, 0.18, 0.12, 0.16}; }

}  // namespace quillow
