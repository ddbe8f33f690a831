// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lab's run as its views show and steer it: the status word, the six figure cards (live, or the
// result's once finished), the progress through the text, and pausing and resuming. Follows only
// the fields it reads.
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include "facades/store_facade.hpp"
#include "store/app_store.hpp"

namespace quillow {

// One figure card: its value ("72") over its label ("wpm").
struct LabTile {
  Q_GADGET
  QML_VALUE_TYPE(labTile)
  Q_PROPERTY(QString value MEMBER value CONSTANT)
  Q_PROPERTY(QString label MEMBER label CONSTANT)
 public:
  QString value, label;
  bool operator==(const LabTile&) const = default;
};

class LabRun : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT
  Q_PROPERTY(quillow::qmlenums::SessionStatus::Value status READ status NOTIFY statusChanged)
  // The status as the chip shows it: "idle", "running", "paused" or "finished".
  Q_PROPERTY(QString statusWord READ statusWord NOTIFY statusChanged)
  // The metric grid's cards, each a labTile.
  Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
  Q_PROPERTY(int progress READ progress NOTIFY tilesChanged)

 public:
  explicit LabRun(QObject* parent = nullptr);
  void classBegin() override;
  void componentComplete() override;

  qmlenums::SessionStatus::Value status() const;
  QString statusWord() const;
  QVariantList tiles() const;
  int progress() const { return progress_; }

  // The lab's pause and resume buttons.
  Q_INVOKABLE void pause();
  Q_INVOKABLE void resume();

 signals:
  void statusChanged();
  void tilesChanged();

 private:
  void onSession(const FieldSet& fields);
  void refresh();

  StoreFacade* store_ = nullptr;
  QList<LabTile> tiles_;
  int progress_ = 0;
};

}  // namespace quillow
