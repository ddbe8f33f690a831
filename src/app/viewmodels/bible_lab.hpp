#pragma once
// The Bible lab's data: the open chapter and its figures, the rolling figures of the last 250
// words, the book list and each book's chapters, and the lab's actions.
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include "bible/lab.hpp"
#include "store/app_store.hpp"

namespace quillow {

class StoreFacade;

class BibleLab : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT
  Q_PROPERTY(QString tab READ tab NOTIFY tabChanged)
  Q_PROPERTY(bool hasChapter READ hasChapter NOTIFY chapterChanged)
  Q_PROPERTY(QString currentBook READ currentBook NOTIFY chapterChanged)
  Q_PROPERTY(int chapter READ chapter NOTIFY chapterChanged)
  Q_PROPERTY(QString bookName READ bookName NOTIFY chapterChanged)
  // The session's caption, or the book name and chapter number.
  Q_PROPERTY(QString caption READ caption NOTIFY chapterChanged)
  // "31 verses · 797 words"
  Q_PROPERTY(QString chapterLine READ chapterLine NOTIFY chapterChanged)
  // " · 31 lines (verses) · 797 words · 4,087 chars" after the bold name, on the metrics tab
  Q_PROPERTY(QString metricsLine READ metricsLine NOTIFY chapterChanged)
  Q_PROPERTY(bool canPrevious READ canPrevious NOTIFY chapterChanged)
  Q_PROPERTY(bool canNext READ canNext NOTIFY chapterChanged)
  Q_PROPERTY(int rollingWpm READ rollingWpm NOTIFY rollingChanged)
  Q_PROPERTY(int rollingAccuracy READ rollingAccuracy NOTIFY rollingChanged)
  Q_PROPERTY(int wordsTyped READ wordsTyped NOTIFY rollingChanged)
  Q_PROPERTY(int windowWords READ windowWords CONSTANT)
  // The sections of the book list: [{title, first, books: [{id, name, chapters: "50 ch"}]}]; first is
  // the canonical index of its first book.
  Q_PROPERTY(QVariantList sections READ sections CONSTANT)
  // "66 books · 1,189 chapters · KJV"
  Q_PROPERTY(QString corpus READ corpus CONSTANT)

 public:
  explicit BibleLab(QObject* parent = nullptr);
  void classBegin() override;
  void componentComplete() override {}

  QString tab() const;
  bool hasChapter() const;
  QString currentBook() const;
  int chapter() const;
  QString bookName() const;
  QString caption() const;
  QString chapterLine() const;
  QString metricsLine() const;
  bool canPrevious() const;
  bool canNext() const;
  int rollingWpm() const { return rolling_.wpm; }
  int rollingAccuracy() const { return rolling_.accuracy; }
  int wordsTyped() const { return rolling_.words; }
  int windowWords() const { return kRollingWindowWords; }
  static QVariantList sections();
  static QString corpus();

  // {name, count: "50 chapters", chapters: [{c, words: "797w", tip: "797 words · 31 verses"}]}
  Q_INVOKABLE QVariantMap book(const QString& id) const;
  Q_INVOKABLE void setTab(const QString& tab);
  // The open chapter only shows the type tab; any other is opened.
  Q_INVOKABLE void openChapter(const QString& book, int chapter);
  Q_INVOKABLE void previousChapter();
  Q_INVOKABLE void nextChapter();

 signals:
  void tabChanged();
  void chapterChanged();
  void rollingChanged();

 private:
  void onSession(const FieldSet& fields);
  void refreshRolling();

  StoreFacade* store_ = nullptr;
  RollingFigures rolling_;
};

}  // namespace quillow
