#pragma once
// Durations and easing curves shared by every view; durations are zero under reduced motion.
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

namespace quillow {

class MotionAdapter : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Motion)
  QML_SINGLETON
  Q_PROPERTY(bool reduced READ reduced NOTIFY changed)
  Q_PROPERTY(int speed READ speed NOTIFY changed)              // colour and small transform changes
  Q_PROPERTY(int base READ base NOTIFY changed)                // baseEase
  Q_PROPERTY(int fast READ fast NOTIFY changed)                // fastEase
  Q_PROPERTY(int screenLeave READ screenLeave NOTIFY changed)
  Q_PROPERTY(int screenEnter READ screenEnter NOTIFY changed)
  Q_PROPERTY(QVariantList easeOut READ easeOut CONSTANT)       // cubic-bezier(.22, 1, .36, 1)
  Q_PROPERTY(QVariantList easeSpring READ easeSpring CONSTANT) // cubic-bezier(.34, 1.56, .64, 1)
  Q_PROPERTY(QVariantList caretEase READ caretEase CONSTANT)   // cubic-bezier(.33, 1, .68, 1)

 public:
  explicit MotionAdapter(QObject* parent = nullptr);
  static MotionAdapter* create(QQmlEngine*, QJSEngine*);

  bool reduced() const;
  int speed() const { return reduced() ? 0 : 180; }
  int base() const { return reduced() ? 0 : 240; }
  int fast() const { return reduced() ? 0 : 160; }
  int screenLeave() const { return reduced() ? 0 : 160; }
  int screenEnter() const { return reduced() ? 0 : 280; }
  QVariantList easeOut() const { return {0.22, 1, 0.36, 1, 1, 1}; }
  QVariantList easeSpring() const { return {0.34, 1.56, 0.64, 1, 1, 1}; }
  QVariantList caretEase() const { return {0.33, 1, 0.68, 1, 1, 1}; }

 signals:
  void changed();
};

}  // namespace quillow
