// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A number that follows its target like a damped spring (the motion presets), or jumps there
// when motion is reduced.
#include <QAbstractAnimation>
#include <QObject>
#include <QQmlEngine>

#include "motion/spring.hpp"

namespace quillow {

class SpringValue;

class SpringDriver : public QAbstractAnimation {
 public:
  explicit SpringDriver(SpringValue* spring) : QAbstractAnimation(nullptr), spring_(spring) {}
  int duration() const override { return -1; }

 protected:
  void updateCurrentTime(int currentTime) override;

 private:
  SpringValue* spring_;
};

class MotionFacade;

class SpringValue : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_NAMED_ELEMENT(Spring)
  Q_PROPERTY(qreal to READ to WRITE setTo NOTIFY toChanged)
  Q_PROPERTY(qreal value READ value NOTIFY valueChanged)
  // "standard" or "snappy"
  Q_PROPERTY(QString preset READ preset WRITE setPreset NOTIFY presetChanged)
  Q_PROPERTY(bool running READ running NOTIFY runningChanged)

 public:
  explicit SpringValue(QObject* parent = nullptr);
  ~SpringValue() override;
  void classBegin() override;
  void componentComplete() override {}
  // Where it reads whether motion is reduced; QML springs take their engine's.
  void setMotion(const MotionFacade* motion) { motion_ = motion; }

  qreal to() const { return to_; }
  void setTo(qreal to);
  qreal value() const { return value_; }
  QString preset() const { return preset_; }
  void setPreset(const QString& preset);
  bool running() const { return driver_.state() == QAbstractAnimation::Running; }

  void advance(int ms);

 signals:
  void toChanged();
  void valueChanged();
  void presetChanged();
  void runningChanged();

 private:
  SpringParams params() const;
  void setValue(qreal v);

  SpringDriver driver_;
  const MotionFacade* motion_ = nullptr;
  qreal to_ = 0;
  qreal value_ = 0;
  bool initialised_ = false;
  QString preset_ = "standard";
  SpringState start_{0, 0};
  int startMs_ = 0;
  int lastMs_ = 0;
  qreal velocity_ = 0;
};

}  // namespace quillow
