// SPDX-License-Identifier: GPL-3.0-or-later
#include "facades/motion_facade.hpp"

#include <QWindow>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>

#include "facades/facade_set.hpp"

namespace quillow {

MotionFacade::MotionFacade(QObject* parent) : QObject(parent) {
  const QByteArray forced = qgetenv("QUILLOW_REDUCED_MOTION");
  if (!forced.isEmpty()) reduced_ = forced != "0";
  decorative_.setInterval(kDecorativeStepMs);
  // Decorative time advances only while the clock runs, so motion resumes where it stopped.
  connect(&decorative_, &QTimer::timeout, this, [this] {
    decorativeMs_ += qreal(std::min<qint64>(sinceStep_.restart(), 2 * kDecorativeStepMs));
    emit decorativeMsChanged();
  });
  rest_.setSingleShot(true);
  rest_.setInterval(kRestAfterMs);
  connect(&rest_, &QTimer::timeout, this, [this] {
    resting_ = true;
    emit liveChanged();
    updateDecorativeClock();
  });
  rest_.start();
  updateDecorativeClock();
}

bool MotionFacade::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
      noteInput();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void MotionFacade::noteInput() {
  if (windowActive_) rest_.start();
  if (!resting_) return;
  resting_ = false;
  emit liveChanged();
  updateDecorativeClock();
}

void MotionFacade::watchWindow(QWindow* window) {
  const auto follow = [this, window] {
    const QWindow::Visibility v = window->visibility();
    setWindowActive(window->isActive() && v != QWindow::Hidden && v != QWindow::Minimized);
  };
  connect(window, &QWindow::activeChanged, this, follow);
  connect(window, &QWindow::visibilityChanged, this, follow);
  window->installEventFilter(this);
  follow();
}

void MotionFacade::setWindowActive(bool on) {
  if (windowActive_ == on) return;
  windowActive_ = on;
  if (on) {
    resting_ = false;  // coming back to the window counts as input
    rest_.start();
  } else {
    rest_.stop();
  }
  emit liveChanged();
  updateDecorativeClock();
}

void MotionFacade::setFirstFrameShown() {
  if (firstFrameShown_) return;
  firstFrameShown_ = true;
  emit firstFrameShownChanged();
}

void MotionFacade::setCovered(bool on) {
  if (covered_ == on) return;
  covered_ = on;
  emit liveChanged();
  updateDecorativeClock();
}

void MotionFacade::setScreenBuilding(bool on) {
  if (screenBuilding_ == on) return;
  screenBuilding_ = on;
  emit screenBuildingChanged();
}

void MotionFacade::updateDecorativeClock() {
  const bool run = live() && !reduced_;
  if (run == decorative_.isActive()) return;
  if (run) {
    sinceStep_.start();
    decorative_.start();
  } else {
    decorative_.stop();
  }
}

MotionFacade::~MotionFacade() {
  if (probe_) {
    probe_->disconnect(this);
    probe_->kill();
    probe_->waitForFinished(200);
  }
}

MotionFacade* MotionFacade::create(QQmlEngine* engine, QJSEngine*) {
  MotionFacade* motion = facadesOf(engine).motion;
  QJSEngine::setObjectOwnership(motion, QJSEngine::CppOwnership);
  return motion;
}

void MotionFacade::probeSystemMotion() {
  if (!qEnvironmentVariableIsEmpty("QUILLOW_REDUCED_MOTION") || probe_) return;
  if (QStandardPaths::findExecutable("gsettings").isEmpty()) return;
  probe_ = new QProcess(this);
  connect(probe_, &QProcess::finished, this, [this] {
    if (probe_->readAllStandardOutput().trimmed() == "false") setReduced(true);
    probe_->deleteLater();
    probe_ = nullptr;
  });
  probe_->start("gsettings", {"get", "org.gnome.desktop.interface", "enable-animations"});
}

void MotionFacade::setReduced(bool on) {
  if (reduced_ == on) return;
  reduced_ = on;
  emit changed();
  updateDecorativeClock();
}

}  // namespace quillow
