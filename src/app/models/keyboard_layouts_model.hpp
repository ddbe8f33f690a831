// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard layouts offered in settings: "automatic (German)" first, then every layout and
// variant xkeyboard-config lists (rules/evdev.xml, read on a worker), filtered by a search text.
#include <QAbstractListModel>
#include <QFutureWatcher>
#include <QQmlEngine>
#include <QVector>

namespace quillow {

struct LayoutChoice {
  QString id;    // "de", "de(nodeadkeys)"
  QString name;  // "German", "German (no dead keys)"
};

// Every layout and variant of an evdev.xml document, layouts in its order with their variants
// after each; entries without a plain name are left out.
QVector<LayoutChoice> layoutChoicesOf(const QByteArray& xml);

class KeyboardLayoutsModel : public QAbstractListModel, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT
  // Words that must all appear in a row's name or id (any case); "" lists every row.
  Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
  // The row of the current setting, -1 when it is filtered out.
  Q_PROPERTY(int currentRow READ currentRow NOTIFY currentRowChanged)

 public:
  enum Role { IdRole = Qt::UserRole + 1, NameRole, CurrentRole };

  explicit KeyboardLayoutsModel(QObject* parent = nullptr);
  ~KeyboardLayoutsModel() override;

  QString search() const { return search_; }
  void setSearch(const QString& text);
  int currentRow() const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void searchChanged();
  void currentRowChanged();

 protected:
  void classBegin() override {}
  // Follows the setting and the layout the automatic row names.
  void componentComplete() override;

 private:
  void refilter();
  QString automaticName() const;
  QString current() const;

  QVector<LayoutChoice> all_;
  QVector<int> shown_;  // indexes into all_; -1 is the automatic row
  QString search_;
  QFutureWatcher<QVector<LayoutChoice>> reading_;
};

}  // namespace quillow
