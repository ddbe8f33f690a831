// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The on-screen keyboard of the layout typed on, for the views, and which keys light for a
// character.
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <memory>

#include "view/keyboard.hpp"

namespace quillow {

class StoreFacade;

// A key of the on-screen keyboard: its legend and small shifted and AltGr characters, or the
// word legend of a modifier; its width in key units; whether it carries the home mark; the part
// of a two-row Enter it is (1 upper, 2 lower).
struct BoardKeyRow {
  Q_GADGET
  QML_VALUE_TYPE(boardKeyRow)
  Q_PROPERTY(QString name MEMBER name CONSTANT)
  Q_PROPERTY(QString lower MEMBER lower CONSTANT)
  Q_PROPERTY(QString upper MEMBER upper CONSTANT)
  Q_PROPERTY(QString altGr MEMBER altGr CONSTANT)
  Q_PROPERTY(QString legend MEMBER legend CONSTANT)
  Q_PROPERTY(double width MEMBER width CONSTANT)
  Q_PROPERTY(bool home MEMBER home CONSTANT)
  Q_PROPERTY(bool modifier MEMBER modifier CONSTANT)
  Q_PROPERTY(int tall MEMBER tall CONSTANT)
 public:
  QString name, lower, upper, altGr, legend;
  double width = 1;
  bool home = false, modifier = false;
  int tall = 0;
  bool operator==(const BoardKeyRow&) const = default;
};

class KeyboardModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // Each row a list of its keys, a boardKeyRow each.
  Q_PROPERTY(QVariantList rows READ rows NOTIFY layoutChanged)
  // The layout's name as the system's data gives it ("German").
  Q_PROPERTY(QString layoutName READ layoutName NOTIFY layoutChanged)

 public:
  // Not default-constructible, so that QML makes it through create() with the engine's store.
  explicit KeyboardModel(StoreFacade* store, QObject* parent = nullptr);
  static KeyboardModel* create(QQmlEngine* engine, QJSEngine*);

  QVariantList rows() const { return rows_; }
  QString layoutName() const;
  // Whether key `column` of row `row` lights for `active` (an empty string lights nothing).
  Q_INVOKABLE bool lit(int row, int column, const QString& active) const;

 signals:
  void layoutChanged();

 private:
  void rebuild();

  std::shared_ptr<const KeyboardLayout> layout_;
  KeyboardRows board_;
  QVariantList rows_;
  StoreFacade* store_ = nullptr;
};

}  // namespace quillow
