#pragma once
// The attempts on the current text as table rows, newest first, with every cell formatted.
#include <QAbstractListModel>
#include <QQmlEngine>
#include <vector>

#include "metrics/result.hpp"
#include "results/result_figures.hpp"

namespace quillow {

class AttemptsModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("attempts come from a result summary")
  Q_PROPERTY(int count READ count NOTIFY countChanged)
  // The column titles and their shares of the table's width.
  Q_PROPERTY(QStringList titles READ titles CONSTANT)
  Q_PROPERTY(QList<qreal> widths READ widths CONSTANT)

 public:
  enum Role { CellsRole = Qt::UserRole + 1, LatestRole, InvalidRole };

  using QAbstractListModel::QAbstractListModel;
  void reset(const std::vector<TestResult>& results);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  int count() const { return int(rows_.size()); }
  static QStringList titles();
  static QList<qreal> widths();

 signals:
  void countChanged();

 private:
  std::vector<AttemptRow> rows_;
};

}  // namespace quillow
