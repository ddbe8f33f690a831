// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table of results as the shared table view draws it: fixed columns (title, share of the width,
// look) and rows whose cells are already formatted. Each table of results is one subclass that
// fills the rows.
#include <QAbstractListModel>
#include <QQmlEngine>
#include <QStringList>
#include <vector>

namespace quillow {

// How a column's cells are drawn.
namespace ColumnLook {
Q_NAMESPACE
QML_ELEMENT
enum Value {
  Figure,  // a figure, monospaced
  Label,   // words, in the interface font
  Dim,     // secondary words, dimmed
  Speed,   // the speed, monospaced in the accent colour
};
Q_ENUM_NS(Value)
}  // namespace ColumnLook

struct TableColumn {
  QString title;
  qreal width = 0;     // share of the table's width
  ColumnLook::Value look = ColumnLook::Figure;
  QString shortTitle;  // the header where the title does not fit whole (empty: the title)
  qreal narrowWidth = 0;  // share of a narrow table's width (0: `width`)
};

struct TableRow {
  QStringList cells;
  bool invalid = false;  // a result that did not count
  bool marked = false;   // the row the table points out (the latest attempt, the open file)
};

class ResultTableModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("tables come from view-models")
  Q_PROPERTY(int count READ count NOTIFY countChanged)
  Q_PROPERTY(QStringList titles READ titles CONSTANT)
  Q_PROPERTY(QStringList shortTitles READ shortTitles CONSTANT)
  Q_PROPERTY(QList<qreal> widths READ widths CONSTANT)
  Q_PROPERTY(QList<qreal> narrowWidths READ narrowWidths CONSTANT)
  Q_PROPERTY(QList<int> looks READ looks CONSTANT)
  // The leading columns aligned left; the rest are figures, aligned right.
  Q_PROPERTY(int leftColumns READ leftColumns CONSTANT)

 public:
  enum Role { CellsRole = Qt::UserRole + 1, InvalidRole, MarkedRole };

  ResultTableModel(std::vector<TableColumn> columns, int leftColumns, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  int count() const { return int(rows_.size()); }
  QStringList titles() const;
  QStringList shortTitles() const;
  QList<qreal> widths() const;
  QList<qreal> narrowWidths() const;
  QList<int> looks() const;
  int leftColumns() const { return leftColumns_; }
  const TableRow& row(int index) const { return rows_[std::size_t(index)]; }

 signals:
  void countChanged();

 protected:
  void setRows(std::vector<TableRow> rows);

 private:
  std::vector<TableColumn> columns_;
  int leftColumns_;
  std::vector<TableRow> rows_;
};

}  // namespace quillow
