// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The on-screen keyboard's rows for the view, and which keys light for a character.
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

namespace quillow {

// A key of the on-screen keyboard: its lower and upper characters, or the legend of a modifier;
// its width in key units; whether it carries the home mark.
struct BoardKeyRow {
  Q_GADGET
  QML_VALUE_TYPE(boardKeyRow)
  Q_PROPERTY(QString lower MEMBER lower CONSTANT)
  Q_PROPERTY(QString upper MEMBER upper CONSTANT)
  Q_PROPERTY(QString legend MEMBER legend CONSTANT)
  Q_PROPERTY(double width MEMBER width CONSTANT)
  Q_PROPERTY(bool home MEMBER home CONSTANT)
  Q_PROPERTY(bool modifier MEMBER modifier CONSTANT)
 public:
  QString lower, upper, legend;
  double width = 1;
  bool home = false, modifier = false;
  bool operator==(const BoardKeyRow&) const = default;
};

class KeyboardModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // Each row a list of its keys, a boardKeyRow each.
  Q_PROPERTY(QVariantList rows READ rows CONSTANT)

 public:
  using QObject::QObject;
  QVariantList rows() const;
  // Whether key `column` of row `row` lights for `active` (an empty string lights nothing).
  Q_INVOKABLE bool lit(int row, int column, const QString& active) const;
};

}  // namespace quillow
