#pragma once
// The on-screen keyboard's rows for the view, and which keys light for a character.
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

namespace quillow {

class KeyboardModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QVariantList rows READ rows CONSTANT)

 public:
  using QObject::QObject;
  QVariantList rows() const;
  // Whether key `column` of row `row` lights for `active` (an empty string lights nothing).
  Q_INVOKABLE bool lit(int row, int column, const QString& active) const;
};

}  // namespace quillow
