#include "viewmodels/bible_lab.hpp"

#include <QLocale>
#include <QVariantMap>

#include "bible/books.hpp"
#include "facades/facade_set.hpp"
#include "facades/store_facade.hpp"
#include "qt_strings.hpp"

namespace quillow {

BibleLab::BibleLab(QObject* parent) : QObject(parent) {}

void BibleLab::classBegin() {
  store_ = facadesOf(this).store;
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
  const StoreState& s = store_->state();
  const RollingFigures next = rollingWindow(s.target, s.typed(), s.keystrokes);
  if (next == rolling_) return;
  rolling_ = next;
  emit rollingChanged();
}

QString BibleLab::tab() const { return store_ ? QString::fromStdString(store_->state().bibleTab) : QStringLiteral("type"); }
bool BibleLab::hasChapter() const { return store_ && store_->state().currentBible.has_value(); }
QString BibleLab::currentBook() const { return hasChapter() ? qstr(store_->state().currentBible->book) : QString(); }
int BibleLab::chapter() const { return hasChapter() ? store_->state().currentBible->chapter : 0; }

QString BibleLab::bookName() const {
  const BibleBook* b = hasChapter() ? bibleBook(store_->state().currentBible->book) : nullptr;
  return b ? qstr(b->name) : QString();
}

QString BibleLab::caption() const {
  if (!hasChapter()) return {};
  if (!store_->state().chapterTitle.empty()) return qstr(store_->state().chapterTitle);
  return qstr(chapterCaption(store_->state().currentBible->book, chapter()));
}

QString BibleLab::chapterLine() const {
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
  return hasChapter() && neighbourChapter(store_->state().currentBible->book, chapter(), -1).has_value();
}

bool BibleLab::canNext() const {
  return hasChapter() && neighbourChapter(store_->state().currentBible->book, chapter(), 1).has_value();
}

QVariantList BibleLab::sections() {
  QVariantList out;
  const auto all = bibleBooks();
  for (const BibleSection& section : bibleSections()) {
    QVariantList books;
    for (int i = section.first; i < section.first + section.count; ++i) {
      const BibleBook& b = all[std::size_t(i)];
      books.append(QVariantMap{{"id", qstr(b.id)}, {"name", qstr(b.name)}, {"chapters", QString::number(b.chapters) + " ch"}});
    }
    out.append(QVariantMap{{"title", qstr(section.title)}, {"first", section.first}, {"books", books}});
  }
  return out;
}

QString BibleLab::corpus() { return qstr(bibleCorpusLine()); }

QVariantMap BibleLab::book(const QString& id) const {
  const BibleBook* b = bibleBook(id.toStdString());
  if (!b) return {};
  QVariantList chapters;
  for (const ChapterMeta& m : b->chapMeta)
    chapters.append(QVariantMap{{"c", m.c},
                                {"words", QString::number(m.words) + 'w'},
                                {"tip", QStringLiteral("%1 words \u00b7 %2 verses").arg(m.words).arg(m.verses)}});
  return {{"id", id},
          {"name", qstr(b->name)},
          {"count", QString::number(b->chapters) + (b->chapters == 1 ? " chapter" : " chapters")},
          {"chapters", chapters}};
}

void BibleLab::setTab(const QString& tab) {
  if (store_) store_->core().setBibleTab(tab.toStdString());
}

void BibleLab::openChapter(const QString& book, int chapter) {
  if (!store_) return;
  const std::string id = book.toStdString();
  const auto& current = store_->state().currentBible;
  if (current && current->book == id && current->chapter == chapter) return setTab(QStringLiteral("type"));
  store_->core().openBibleChapter(id, chapter);
}

void BibleLab::previousChapter() {
  if (!hasChapter()) return;
  if (const auto c = neighbourChapter(currentBook().toStdString(), chapter(), -1)) openChapter(currentBook(), *c);
}

void BibleLab::nextChapter() {
  if (!hasChapter()) return;
  if (const auto c = neighbourChapter(currentBook().toStdString(), chapter(), 1)) openChapter(currentBook(), *c);
}

}  // namespace quillow
