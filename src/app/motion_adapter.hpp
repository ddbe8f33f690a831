#pragma once
// Durations and easing curves shared by every view; durations are zero under reduced motion.
#include <QObject>
#include <QQmlEngine>
#include <QEasingCurve>
#include <QPointF>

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
  // Whole curves, so an animation takes one binding (`easing: Motion.easeOut`).
  Q_PROPERTY(QEasingCurve easeOut READ easeOut CONSTANT)       // cubic-bezier(.22, 1, .36, 1)
  Q_PROPERTY(QEasingCurve easeSpring READ easeSpring CONSTANT) // cubic-bezier(.34, 1.56, .64, 1)
  Q_PROPERTY(QEasingCurve caretEase READ caretEase CONSTANT)   // cubic-bezier(.33, 1, .68, 1)

 public:
  explicit MotionAdapter(QObject* parent = nullptr);
  static MotionAdapter* create(QQmlEngine*, QJSEngine*);

  bool reduced() const;
  int speed() const { return reduced() ? 0 : 180; }
  int base() const { return reduced() ? 0 : 240; }
  int fast() const { return reduced() ? 0 : 160; }
  int screenLeave() const { return reduced() ? 0 : 160; }
  int screenEnter() const { return reduced() ? 0 : 280; }
  static QEasingCurve easeOut() { return cubicBezier({0.22, 1}, {0.36, 1}); }
  static QEasingCurve easeSpring() { return cubicBezier({0.34, 1.56}, {0.64, 1}); }
  static QEasingCurve caretEase() { return cubicBezier({0.33, 1}, {0.68, 1}); }

 signals:
  void changed();

 private:
  static QEasingCurve cubicBezier(QPointF c1, QPointF c2) {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(c1, c2, QPointF(1, 1));
    return curve;
  }
};

}  // namespace quillow
