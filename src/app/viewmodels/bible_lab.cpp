// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewmodels/bible_lab.hpp"

#include <QLocale>
#include <QVariantMap>

#include "bible/books.hpp"
#include "facades/facade_set.hpp"
#include "facades/store_facade.hpp"
#include "qt_strings.hpp"

namespace quillow {

// Shows the store's Bible session to QML and passes the lab's actions to the core. classBegin
// finds the store and subscribes to it, and onSession turns the changed fields into the tab,
// chapter and rolling signals. The chapter getters keep nothing of their own: they read the store
// at each call, so a signal is what makes a binding read them again. Only the rolling figures are
// cached.
BibleLab::BibleLab(QObject* parent) : QObject(parent) {}

void BibleLab::classBegin() {
  store_ = facadesOf(this).store;
  // Without a store the object stays usable but empty: store_ remains null, the getters fall back
  // to defaults and the actions do nothing.
  if (!store_) return;
  connect(store_, &StoreFacade::sessionChanged, this, &BibleLab::onSession);
  refreshRolling();
}

void BibleLab::onSession(const FieldSet& f) {
  if (has(f, Field::BibleTab)) emit tabChanged();
  if (has(f, Field::CurrentBible) || has(f, Field::TextOrigin)) emit chapterChanged();
  if (has(f, Field::Typed) || has(f, Field::Keystrokes) || has(f, Field::Target)) refreshRolling();
}

void BibleLab::refreshRolling() {
  // There is no null check here, because the callers are classBegin, after its own check, and
  // onSession, which is connected only when there is a store.
  const StoreState& s = store_->state();
  const RollingFigures next = rollingWindow(s.target, s.typed(), s.keystrokes);
  // This runs on every change to the typed text, but the signal goes out only when a figure
  // differs, so bindings aren't evaluated again for nothing.
  if (next == rolling_) return;
  rolling_ = next;
  emit rollingChanged();
}

qmlenums::LabTab::Value BibleLab::tab() const {
  return store_ ? qmlenums::labTabOf(store_->state().bibleTab) : qmlenums::LabTab::Type;
}
bool BibleLab::hasChapter() const { return store_ && store_->state().currentBible.has_value(); }
QString BibleLab::currentBook() const { return hasChapter() ? qstr(store_->state().currentBible->book) : QString(); }
int BibleLab::chapter() const { return hasChapter() ? store_->state().currentBible->chapter : 0; }

QString BibleLab::bookName() const {
  const BibleBook* b = hasChapter() ? bibleBook(store_->state().currentBible->book) : nullptr;
  return b ? qstr(b->name) : QString();
}

QString BibleLab::caption() const {
  if (!hasChapter()) return {};
  // The session's own title wins; the caption made from book and chapter number is the fallback.
  if (!store_->state().chapterTitle.empty()) return qstr(store_->state().chapterTitle);
  return qstr(chapterCaption(store_->state().currentBible->book, chapter()));
}

QString BibleLab::chapterLine() const {
  // hasChapter() has to come first: it covers both a missing store and an empty currentBible,
  // which the lookup then dereferences.
  const ChapterMeta* m = hasChapter() ? chapterMeta(store_->state().currentBible->book, chapter()) : nullptr;
  if (!m) return {};
  return QStringLiteral("%1 verses \u00b7 %2 words").arg(m->verses).arg(m->words);
}

QString BibleLab::metricsLine() const {
  const ChapterMeta* m = hasChapter() ? chapterMeta(store_->state().currentBible->book, chapter()) : nullptr;
  if (!m) return {};
  return QStringLiteral(" \u00b7 %1 lines (verses) \u00b7 %2 words \u00b7 %3 chars")
      .arg(m->verses)
      .arg(m->words)
      .arg(QLocale().toString(m->chars));
}

bool BibleLab::canPrevious() const {
  // Asks the same question as previousChapter, so the property is true just when that action has a
  // chapter to go to.
  return hasChapter() && neighbourChapter(store_->state().currentBible->book, chapter(), -1).has_value();
}

bool BibleLab::canNext() const {
  return hasChapter() && neighbourChapter(store_->state().currentBible->book, chapter(), 1).has_value();
}

QVariantList BibleLab::sections() {
  QVariantList out;
  const auto all = bibleBooks();
  for (const BibleSection& section : bibleSections()) {
    BibleSectionRow row{qstr(section.title), section.first, {}};
    // A section is a run of consecutive indexes into the full book list: first 5 with count 12
    // takes books 5 to 16. Sections must therefore stay within that list and follow its order.
    for (int i = section.first; i < section.first + section.count; ++i) {
      const BibleBook& b = all[std::size_t(i)];
      row.books.append(QVariant::fromValue(BibleBookRow{qstr(b.id), qstr(b.name), QString::number(b.chapters) + " ch"}));
    }
    out.append(QVariant::fromValue(row));
  }
  return out;
}

QString BibleLab::corpus() { return qstr(bibleCorpusLine()); }

BibleBookChapters BibleLab::book(const QString& id) const {
  const BibleBook* b = bibleBook(id.toStdString());
  if (!b) return {};
  BibleBookChapters out{id, qstr(b->name), QString::number(b->chapters) + (b->chapters == 1 ? " chapter" : " chapters"), {}};
  for (const ChapterMeta& m : b->chapMeta)
    out.chapters.append(QVariant::fromValue(BibleChapterRow{
        m.c, QString::number(m.words) + 'w', QStringLiteral("%1 words \u00b7 %2 verses").arg(m.words).arg(m.verses)}));
  return out;
}

void BibleLab::setTab(qmlenums::LabTab::Value tab) {
  if (store_) store_->core().setBibleTab(qmlenums::labTabName(tab));
}

void BibleLab::openChapter(const QString& book, int chapter) {
  if (!store_) return;
  const std::string id = book.toStdString();
  const auto& current = store_->state().currentBible;
  // Asking for the chapter that is already open only switches to the type tab; openBibleChapter
  // isn't called again.
  if (current && current->book == id && current->chapter == chapter) return setTab(qmlenums::LabTab::Type);
  store_->core().openBibleChapter(id, chapter);
}

void BibleLab::previousChapter() {
  if (!hasChapter()) return;
  // The neighbour is a chapter number within the same book, so stepping doesn't cross into another
  // book. At the first chapter there is no neighbour and nothing happens.
  if (const auto c = neighbourChapter(currentBook().toStdString(), chapter(), -1)) openChapter(currentBook(), *c);
}

void BibleLab::nextChapter() {
  if (!hasChapter()) return;
  if (const auto c = neighbourChapter(currentBook().toStdString(), chapter(), 1)) openChapter(currentBook(), *c);
}

}  // namespace quillow
