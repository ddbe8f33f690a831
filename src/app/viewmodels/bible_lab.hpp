// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Bible lab's data: the open chapter and its figures, the rolling figures of the last 250
// words, the book list and each book's chapters, and the lab's actions.
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include "bible/lab.hpp"
#include "viewmodels/lab_tab.hpp"
#include "store/app_store.hpp"

namespace quillow {

class StoreFacade;

// A book's tile in the book list.
struct BibleBookRow {
  Q_GADGET
  QML_VALUE_TYPE(bibleBookRow)
  Q_PROPERTY(QString id MEMBER id CONSTANT)
  Q_PROPERTY(QString name MEMBER name CONSTANT)
  Q_PROPERTY(QString chapters MEMBER chapters CONSTANT)  // "50 ch"
 public:
  QString id, name, chapters;
  bool operator==(const BibleBookRow&) const = default;
};

// A section of the book list: its title, the canonical index of its first book, and its books
// (a bibleBookRow each).
struct BibleSectionRow {
  Q_GADGET
  QML_VALUE_TYPE(bibleSectionRow)
  Q_PROPERTY(QString title MEMBER title CONSTANT)
  Q_PROPERTY(int first MEMBER first CONSTANT)
  Q_PROPERTY(QVariantList books MEMBER books CONSTANT)
 public:
  QString title;
  int first = 0;
  QVariantList books;
  bool operator==(const BibleSectionRow&) const = default;
};

// A chapter's chip in a book's chapter list.
struct BibleChapterRow {
  Q_GADGET
  QML_VALUE_TYPE(bibleChapterRow)
  Q_PROPERTY(int c MEMBER c CONSTANT)                // the chapter's number
  Q_PROPERTY(QString words MEMBER words CONSTANT)    // "797w"
  Q_PROPERTY(QString tip MEMBER tip CONSTANT)        // "797 words · 31 verses"
 public:
  int c = 0;
  QString words, tip;
  bool operator==(const BibleChapterRow&) const = default;
};

// A book with its chapters, as its chapter list shows it; empty for an unknown book.
struct BibleBookChapters {
  Q_GADGET
  QML_VALUE_TYPE(bibleBookChapters)
  Q_PROPERTY(QString id MEMBER id CONSTANT)
  Q_PROPERTY(QString name MEMBER name CONSTANT)
  Q_PROPERTY(QString count MEMBER count CONSTANT)         // "50 chapters"
  Q_PROPERTY(QVariantList chapters MEMBER chapters CONSTANT)  // bibleChapterRow each
 public:
  QString id, name, count;
  QVariantList chapters;
  bool operator==(const BibleBookChapters&) const = default;
};

class BibleLab : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT
  Q_PROPERTY(quillow::qmlenums::LabTab::Value tab READ tab NOTIFY tabChanged)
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
  // The sections of the book list, a bibleSectionRow each.
  Q_PROPERTY(QVariantList sections READ sections CONSTANT)
  // "66 books · 1,189 chapters · KJV"
  Q_PROPERTY(QString corpus READ corpus CONSTANT)

 public:
  explicit BibleLab(QObject* parent = nullptr);
  void classBegin() override;
  void componentComplete() override {}

  qmlenums::LabTab::Value tab() const;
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

  Q_INVOKABLE quillow::BibleBookChapters book(const QString& id) const;
  Q_INVOKABLE void setTab(quillow::qmlenums::LabTab::Value tab);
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
