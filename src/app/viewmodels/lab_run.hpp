#pragma once
// A lab's run as its views show and steer it: the status word, the six figure cards (live, or the
// result's once finished), the progress through the text, and pausing and resuming. Follows only
// the fields it reads.
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include "store/app_store.hpp"

namespace quillow {

class StoreFacade;

class LabRun : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT
  Q_PROPERTY(QString status READ status NOTIFY statusChanged)
  // [{value, label}] for the metric grid
  Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
  Q_PROPERTY(int progress READ progress NOTIFY tilesChanged)

 public:
  explicit LabRun(QObject* parent = nullptr);
  void classBegin() override;
  void componentComplete() override;

  QString status() const;
  QVariantList tiles() const { return tiles_; }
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
  QVariantList tiles_;
  int progress_ = 0;
};

}  // namespace quillow
