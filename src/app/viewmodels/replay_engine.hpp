// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays the finished test back keystroke by keystroke, one step per displayed frame, on the
// core's monotonic clock (so a test that moves that clock moves the playback).
#include <QAbstractAnimation>
#include <QObject>
#include <QQmlEngine>

#include "results/replay.hpp"
#include "store/app_store.hpp"

namespace quillow {

class StoreFacade;
class ReplayEngine;

class ReplayFrames : public QAbstractAnimation {
 public:
  explicit ReplayFrames(ReplayEngine* engine) : QAbstractAnimation(nullptr), engine_(engine) {}
  int duration() const override { return -1; }

 protected:
  void updateCurrentTime(int) override;

 private:
  ReplayEngine* engine_;
};

class ReplayEngine : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT

  Q_PROPERTY(int position READ position NOTIFY positionChanged)
  Q_PROPERTY(int count READ count NOTIFY countChanged)
  Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
  Q_PROPERTY(qreal speed READ speed NOTIFY speedChanged)
  Q_PROPERTY(qreal elapsedMs READ elapsedMs NOTIFY positionChanged)
  Q_PROPERTY(QString clockText READ clockText NOTIFY positionChanged)
  // The character of the keystroke at the position, for the keyboard; empty at 0.
  Q_PROPERTY(QString activeKey READ activeKey NOTIFY positionChanged)

 public:
  explicit ReplayEngine(QObject* parent = nullptr);
  ~ReplayEngine() override;
  void classBegin() override;
  void componentComplete() override {}

  int position() const { return int(playback_.position()); }
  int count() const { return int(playback_.count()); }
  bool playing() const { return playback_.playing(); }
  qreal speed() const { return playback_.speed(); }
  qreal elapsedMs() const;
  QString clockText() const;
  QString activeKey() const;

  Q_INVOKABLE void play();
  Q_INVOKABLE void pause();
  Q_INVOKABLE void toggle();
  Q_INVOKABLE void restart();
  Q_INVOKABLE void seek(int position);
  Q_INVOKABLE void setSpeed(qreal speed);

  // One displayed frame (also called by tests with their own clock reading).
  void frame(double nowMs);

 signals:
  void positionChanged();
  void countChanged();
  void playingChanged();
  void speedChanged();

 private:
  friend class ReplayFrames;
  void onSession(const FieldSet& fields);
  void reload();
  template <class Change>
  void change(Change&& apply);
  double now() const;

  StoreFacade* store_ = nullptr;
  ReplayPlayback playback_;
  ReplayFrames frames_;
};

}  // namespace quillow
