// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 66 books in canonical order with the figures of every chapter's typing text, compiled in
// so that book and chapter lists never need the text itself.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quillow {

struct ChapterMeta {
  int c = 0;       // chapter number, from 1
  int verses = 0;  // verse entries stored for the chapter
  int chars = 0;   // length of the chapter's typing text
  int words = 0;   // whitespace-separated words of that text
};

struct BibleBook {
  std::string_view id;    // the key in the text document and the `bibleBook` setting
  std::string_view name;  // display name
  int order = 0;          // 1 … 66
  int chapters = 0;
  std::span<const ChapterMeta> chapMeta;
};

inline constexpr int kBibleBookCount = 66;

// A section of the book list: its title and the books [first, first + count) in canonical order.
struct BibleSection {
  std::string_view title;
  int first = 0;
  int count = 0;
};

std::span<const BibleBook> bibleBooks();
const BibleBook* bibleBook(std::string_view id);
// The id of the book with this display name.
std::optional<std::string_view> bibleBookIdOfName(std::string_view name);
const ChapterMeta* chapterMeta(std::string_view bookId, int chapter);
// The chapter `step` away in the same book, or nothing past either end.
std::optional<int> neighbourChapter(std::string_view bookId, int chapter, int step);

// The two sections of the book list, in order; together they hold every book once.
std::span<const BibleSection> bibleSections();
// What the lab's tab bar says of the text: "66 books · 1,189 chapters · KJV".
std::string bibleCorpusLine();

}  // namespace quillow
