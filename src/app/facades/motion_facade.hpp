// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Durations and easing curves shared by every view, whether motion is reduced (the desktop's
// choice, or QUILLOW_REDUCED_MOTION; durations are then zero), and the one clock of the endless
// decorative motions, which steps only while a window of the program is active.
#include <QObject>
#include <QQmlEngine>
#include <QEasingCurve>
#include <QElapsedTimer>
#include <QPointF>
#include <QTimer>

class QProcess;
class QWindow;

namespace quillow {

class MotionFacade : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Motion)
  QML_SINGLETON
  Q_PROPERTY(bool reduced READ reduced NOTIFY changed)
  // Whether what is on screen may move by itself: the watched window is shown, not minimised and
  // holding the focus, and no dialog covers the screen.
  Q_PROPERTY(bool live READ live NOTIFY liveChanged)
  // A dialog covers the screen (it shows a still capture of it); set by the frame.
  Q_PROPERTY(bool covered READ covered WRITE setCovered NOTIFY liveChanged)
  // Milliseconds of decorative time: advances in steps of kDecorativeStepMs while the screen is
  // live and motion is not reduced, and stands still otherwise.
  Q_PROPERTY(qreal decorativeMs READ decorativeMs NOTIFY decorativeMsChanged)
  // The window's first frame is out: what only decorates (shadows, glows) may start its work.
  Q_PROPERTY(bool firstFrameShown READ firstFrameShown NOTIFY firstFrameShownChanged)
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
  explicit MotionFacade(QObject* parent);
  ~MotionFacade() override;
  // QML shares the instance the composition root attached to its engine.
  static MotionFacade* create(QQmlEngine* engine, QJSEngine*);

  // Asks the desktop whether animations are reduced (GNOME's setting, through gsettings) and
  // applies the answer when it comes. Started once the window is up: the answer takes a process.
  void probeSystemMotion();

  bool reduced() const { return reduced_; }
  void setReduced(bool on);
  bool live() const { return windowActive_ && !covered_; }
  bool covered() const { return covered_; }
  void setCovered(bool on);
  // Follows `window`: decorative motion runs only while it is active.
  void watchWindow(QWindow* window);
  qreal decorativeMs() const { return decorativeMs_; }
  bool firstFrameShown() const { return firstFrameShown_; }
  void setFirstFrameShown();

  // The brand's shimmer (about 15 px/s) moves about 5 px of a 100 px gradient per step at this
  // rate, the glow less; every step is a frame, which a GPU scene graph draws whole.
  static constexpr int kDecorativeStepMs = 350;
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
  void liveChanged();
  void firstFrameShownChanged();
  void decorativeMsChanged();

 private:
  void updateDecorativeClock();

  bool reduced_ = false;
  void setWindowActive(bool on);

  bool windowActive_ = true;
  bool covered_ = false;
  bool firstFrameShown_ = false;
  qreal decorativeMs_ = 0;
  QElapsedTimer sinceStart_;
  QTimer decorative_;
  QProcess* probe_ = nullptr;

  static QEasingCurve cubicBezier(QPointF c1, QPointF c2) {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(c1, c2, QPointF(1, 1));
    return curve;
  }
};

}  // namespace quillow
