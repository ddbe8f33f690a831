// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keyboard focus of one control: whether it came from the keyboard (for the focus ring) and
// Enter or Space pressed on it (to activate it).
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace quillow {

// Whether a focus change of this reason shows the focus ring.
bool showsRing(Qt::FocusReason reason);

class KeyFocus : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)
  // The target holds the active focus and got it from the keyboard.
  Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
  // Whether Enter and Space activate the target.
  Q_PROPERTY(bool activates MEMBER activates_ NOTIFY activatesChanged)
 public:
  using QObject::QObject;
  QQuickItem* target() const { return target_; }
  void setTarget(QQuickItem* target);
  bool shown() const { return shown_; }

 signals:
  void targetChanged();
  void shownChanged();
  void activatesChanged();
  void activated();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setShown(bool shown);
  QPointer<QQuickItem> target_;
  bool shown_ = false;
  bool activates_ = true;
  bool keyboardReason_ = false;
};

}  // namespace quillow
