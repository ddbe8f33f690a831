// SPDX-License-Identifier: GPL-3.0-or-later
#include "facades/motion_facade.hpp"

#include <QWindow>
#include <QProcess>
#include <QStandardPaths>

#include "facades/facade_set.hpp"

namespace quillow {

// Decides whether decorative motion runs and, while it does, publishes the elapsed milliseconds
// from a timer. Window state, covering and the reduced setting each have a setter that ignores
// repeats, emits its signal and then calls updateDecorativeClock(), which alone starts or stops
// that timer. A non-empty QUILLOW_REDUCED_MOTION also keeps probeSystemMotion() from asking the
// desktop.
MotionFacade::MotionFacade(QObject* parent) : QObject(parent) {
  const QByteArray forced = qgetenv("QUILLOW_REDUCED_MOTION");
  // "0" forces full motion; other non-empty values, even "false", force reduced.
  if (!forced.isEmpty()) reduced_ = forced != "0";
  sinceStart_.start();
  decorative_.setInterval(kDecorativeStepMs);
  connect(&decorative_, &QTimer::timeout, this, [this] {
    // Read from the running clock, not summed per tick, so after a pause the value jumps ahead by
    // the time missed.
    decorativeMs_ = qreal(sinceStart_.elapsed());
    emit decorativeMsChanged();
  });
  updateDecorativeClock();
}

void MotionFacade::watchWindow(QWindow* window) {
  const auto follow = [this, window] {
    const QWindow::Visibility v = window->visibility();
    setWindowActive(window->isActive() && v != QWindow::Hidden && v != QWindow::Minimized);
  };
  connect(window, &QWindow::activeChanged, this, follow);
  connect(window, &QWindow::visibilityChanged, this, follow);
  // The signals report only later changes, so the present state is taken here.
  follow();
}

void MotionFacade::setWindowActive(bool on) {
  if (windowActive_ == on) return;
  windowActive_ = on;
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

void MotionFacade::updateDecorativeClock() {
  if (live() && !reduced_) decorative_.start();
  else decorative_.stop();
}

MotionFacade::~MotionFacade() {
  if (probe_) {
    // Disconnected first: waitForFinished() can emit finished, whose handler would null probe_
    // before this block is done.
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
    // The output ends in a newline, hence trimmed(). An answer other than "false" leaves the
    // setting alone.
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
