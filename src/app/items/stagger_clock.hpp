// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One clock for a group whose members come in one after another with the shared entrance (the
// weeks of the year grid, the days of a month): a single animation drives them all, instead of
// one spring and timer per member. Runs from its creation and again after `restart()`; under
// reduced motion every member is in place at once.
#include <QObject>
#include <QQmlEngine>
#include <QVariantAnimation>

namespace quillow {

class MotionFacade;

class StaggerClock : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT
  Q_PROPERTY(int count READ count WRITE setCount NOTIFY timingChanged)
  Q_PROPERTY(qreal gapMs READ gapMs WRITE setGapMs NOTIFY timingChanged)
  // Time since the group began; it stops at `endMs`, when every member is at rest.
  Q_PROPERTY(qreal elapsedMs READ elapsedMs NOTIFY elapsedChanged)
  Q_PROPERTY(qreal endMs READ endMs NOTIFY timingChanged)

 public:
  explicit StaggerClock(QObject* parent = nullptr);
  void classBegin() override;
  void componentComplete() override { restart(); }

  int count() const { return count_; }
  void setCount(int count);
  qreal gapMs() const { return gapMs_; }
  void setGapMs(qreal gapMs);
  qreal elapsedMs() const { return elapsedMs_; }
  qreal endMs() const;

  Q_INVOKABLE void restart();
  // How far member `index` has come at `elapsedMs` (a binding passes the clock's own, so it
  // follows the clock).
  Q_INVOKABLE qreal progressAt(int index, qreal elapsedMs) const;

 signals:
  void timingChanged();
  void elapsedChanged();

 private:
  void setElapsed(qreal ms);
  void retime();

  const MotionFacade* motion_ = nullptr;
  int count_ = 0;
  qreal gapMs_ = 45;
  qreal elapsedMs_ = 0;
  QVariantAnimation animation_;
};

}  // namespace quillow
