#pragma once
// Export of everything kept (JSON, or CSV of results and of keystrokes) and import of a JSON
// export. The reading, writing and parsing run off the window's thread; `busy` while they do.
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>

namespace quillow {

class CoreServices;

class DataTransfer : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT

  Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
  // What is under way ("exporting…", "importing…"), or what came of the last run.
  Q_PROPERTY(QString message READ message NOTIFY stateChanged)
  Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
  // A file name to offer in the save dialog: quillow-YYYY-MM-DD.json
  Q_PROPERTY(QString suggestedName READ suggestedName CONSTANT)

 public:
  explicit DataTransfer(QObject* parent = nullptr);
  void classBegin() override;
  void componentComplete() override {}

  bool busy() const { return busy_; }
  QString message() const { return message_; }
  bool failed() const { return failed_; }
  QString suggestedName() const;

  // A name ending in .csv writes that file (one row per test) and NAME-keystrokes.csv beside it;
  // any other name gets the JSON document.
  Q_INVOKABLE void exportTo(const QUrl& file);
  // Adds the tests of a JSON export not stored yet, and merges its key statistics and favourites.
  Q_INVOKABLE void importFrom(const QUrl& file);

 signals:
  void stateChanged();
  // After an import that added tests.
  void imported();

 private:
  void start(const QString& activity);
  void finish(const QString& message, bool failed);
  // Ends the run on the window's thread, from any thread, unless the view is gone by then.
  static void finishLater(const QPointer<QObject>& transfer, QString message, bool failed);

  CoreServices* core_ = nullptr;
  bool busy_ = false;
  bool failed_ = false;
  QString message_;
};

}  // namespace quillow
