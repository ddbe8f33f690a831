// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The navigation's entries: the rows of the screen table whose views exist and that are shown
// now, with the entry of the current screen marked.
#include <QAbstractListModel>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <vector>

#include "navigation/screens.hpp"
#include "store/app_store.hpp"

namespace quillow {

class StoreFacade;

class NavModel : public QAbstractListModel, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT

 public:
  enum Role { ScreenRole = Qt::UserRole + 1, KeyRole, LabelRole, CurrentRole };

  using QAbstractListModel::QAbstractListModel;
  void classBegin() override;
  void componentComplete() override {}

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  // The entries shown for `state`, in navigation order.
  static std::vector<const ScreenInfo*> entriesFor(const StoreState& state);

 private:
  void onSession(const FieldSet& fields);

  StoreFacade* store_ = nullptr;
  std::vector<const ScreenInfo*> entries_;
  ScreenId current_ = ScreenId::Typing;
};

}  // namespace quillow
