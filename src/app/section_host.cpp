// SPDX-License-Identifier: GPL-3.0-or-later
#include "section_host.hpp"

#include <QPointer>

#include "bible/books.hpp"
#include "store/app_store.hpp"

namespace quillow {

// The worker uses this object, and destroying a thread that is still joinable ends the program, so
// the destructor waits for the read to finish.
SectionHost::~SectionHost() {
  if (bibleLoader_.joinable()) bibleLoader_.join();
}

void SectionHost::loadBibleText() {
  // The state leaves NotRequested before the thread starts, so the thread is created at most once;
  // a failed read is not tried again.
  if (bibleState_ != BibleState::NotRequested) return;
  bibleState_ = BibleState::Loading;
  QPointer<QObject> context = &context_;
  bibleLoader_ = std::thread([this, context] {
    auto text = std::make_shared<std::optional<BibleText>>(loadEmbeddedBible());
    // Queued to the thread of context_, so the state, the text and the pending list are touched on
    // that thread alone.
    QMetaObject::invokeMethod(
        context.data(), [this, text] { bibleRead(std::move(*text)); }, Qt::QueuedConnection);
  });
}

void SectionHost::bibleRead(std::optional<BibleText> text) {
  bible_ = std::move(text);
  bibleState_ = bible_ ? BibleState::Loaded : BibleState::Failed;
  // Openings made while the text was read complete in the order they were asked for, so the
  // last one asked for stays open.
  while (!pending_.empty()) {
    const BibleRef next = pending_.front();
    pending_.pop_front();
    install(next);
  }
  if (bibleReady_) bibleReady_();
}

// Unknown books are ignored. The first opening also starts the read, and chapters asked for
// meanwhile wait in pending_ until bibleRead installs them.
void SectionHost::openBibleChapter(const std::string& book, int chapter) {
  if (!bibleBook(book)) return;
  loadBibleText();
  if (bibleState_ == BibleState::Loading) {
    pending_.push_back({book, chapter});
    return;
  }
  install({book, chapter});
}

void SectionHost::install(const BibleRef& chapter) {
  if (!store_) return;
  ChapterText text = chapterText(bibleText(), chapter.book, chapter.chapter);
  store_->installBibleChapter(chapter, std::move(text.text), std::move(text.marks));
}

}  // namespace quillow
