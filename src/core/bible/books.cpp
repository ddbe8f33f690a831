// SPDX-License-Identifier: GPL-3.0-or-later
#include "bible/books.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

namespace quillow {

namespace {

// Joins a hand-kept list of books with generated chapter figures into one table that is built on
// first use and then only read. The figures form one flat run in book order, and each book gets a
// view of its own stretch, so the order of the rows and their chapter counts decide which figures
// belong to which book. The lookups by id, by name and by chapter all go through this table and
// hand out pointers and views into it, which stay valid until the program ends.
struct Figures {
  int verses, chars, words;
};

// Generated from the text document by the data script.
constexpr Figures kChapterFigures[] = {
#include "bible-kjv-chapters.inc"
};

struct BookRow {
  std::string_view id, name;
  int chapters;
};

// A row's position gives the book's order number and, through the counts above it, where its
// chapter figures start: Genesis has figures 0 to 49, so Exodus starts at 50. A moved row must
// move its figures too.
constexpr BookRow kBookRows[kBibleBookCount] = {
    {"Ge", "Genesis", 50}, {"Ex", "Exodus", 40}, {"Le", "Leviticus", 27}, {"Nu", "Numbers", 36},
    {"De", "Deuteronomy", 34}, {"Jos", "Joshua", 24}, {"Jg", "Judges", 21}, {"Ru", "Ruth", 4},
    {"1Sa", "1 Samuel", 31}, {"2Sa", "2 Samuel", 24}, {"1Ki", "1 Kings", 22}, {"2Ki", "2 Kings", 25},
    {"1Ch", "1 Chronicles", 29}, {"2Ch", "2 Chronicles", 36}, {"Ezr", "Ezra", 10}, {"Ne", "Nehemiah", 13},
    {"Es", "Esther", 10}, {"Job", "Job", 42}, {"Ps", "Psalms", 150}, {"Pr", "Proverbs", 31},
    {"Ec", "Ecclesiastes", 12}, {"Ca", "Song of Solomon", 8}, {"Isa", "Isaiah", 66}, {"Jer", "Jeremiah", 52},
    {"La", "Lamentations", 5}, {"Eze", "Ezekiel", 48}, {"Da", "Daniel", 12}, {"Ho", "Hosea", 14},
    {"Joe", "Joel", 3}, {"Am", "Amos", 9}, {"Ob", "Obadiah", 1}, {"Jon", "Jonah", 4}, {"Mic", "Micah", 7},
    {"Na", "Nahum", 3}, {"Hab", "Habakkuk", 3}, {"Zep", "Zephaniah", 3}, {"Hag", "Haggai", 2},
    {"Zec", "Zechariah", 14}, {"Mal", "Malachi", 4},
    {"Mt", "Matthew", 28}, {"Mr", "Mark", 16}, {"Lu", "Luke", 24}, {"Joh", "John", 21}, {"Ac", "Acts", 28},
    {"Ro", "Romans", 16}, {"1Co", "1 Corinthians", 16}, {"2Co", "2 Corinthians", 13}, {"Ga", "Galatians", 6},
    {"Eph", "Ephesians", 6}, {"Php", "Philippians", 4}, {"Col", "Colossians", 4},
    {"1Th", "1 Thessalonians", 5}, {"2Th", "2 Thessalonians", 3}, {"1Ti", "1 Timothy", 6},
    {"2Ti", "2 Timothy", 4}, {"Tit", "Titus", 3}, {"Phm", "Philemon", 1}, {"Heb", "Hebrews", 13},
    {"Jas", "James", 5}, {"1Pe", "1 Peter", 5}, {"2Pe", "2 Peter", 3}, {"1Jo", "1 John", 5},
    {"2Jo", "2 John", 1}, {"3Jo", "3 John", 1}, {"Jude", "Jude", 1}, {"Re", "Revelation", 22},
};

constexpr int totalChapters() {
  int n = 0;
  for (const BookRow& b : kBookRows) n += b.chapters;
  return n;
}
// Keeps the constructor of Table from reading past the figures, or leaving some unused, when
// either list changes.
static_assert(totalChapters() == std::size(kChapterFigures), "the chapter figures do not match the book table");

// The books hold spans into `chapters`, and `byId` holds pointers into `books`. A copied table
// would still refer to the first one, so it is handed out by reference only.
struct Table {
  std::array<ChapterMeta, std::size(kChapterFigures)> chapters{};
  std::array<BibleBook, kBibleBookCount> books{};
  std::unordered_map<std::string_view, const BibleBook*> byId;
  std::unordered_map<std::string_view, std::string_view> idByName;

  Table() {
    std::size_t next = 0;
    for (int i = 0; i < kBibleBookCount; ++i) {
      const BookRow& row = kBookRows[i];
      const std::size_t first = next;
      // `next` runs on across books, while `c` starts again at 1 for each of them.
      for (int c = 1; c <= row.chapters; ++c, ++next) {
        const Figures& f = kChapterFigures[next];
        chapters[next] = {c, f.verses, f.chars, f.words};
      }
      books[std::size_t(i)] = {row.id, row.name, i + 1, row.chapters,
                               std::span<const ChapterMeta>(chapters).subspan(first, std::size_t(row.chapters))};
      byId.emplace(row.id, &books[std::size_t(i)]);
      idByName.emplace(row.name, row.id);
    }
  }
};

const Table& table() {
  // Built at the first call; the language makes this initialisation happen once even when threads
  // call together.
  static const Table t;
  return t;
}

}  // namespace

std::span<const BibleBook> bibleBooks() { return table().books; }

const BibleBook* bibleBook(std::string_view id) {
  const auto& byId = table().byId;
  const auto it = byId.find(id);
  return it == byId.end() ? nullptr : it->second;
}

// The match is exact, case and blanks included.
std::optional<std::string_view> bibleBookIdOfName(std::string_view name) {
  const auto& ids = table().idByName;
  const auto it = ids.find(name);
  if (it == ids.end()) return std::nullopt;
  return it->second;
}

const ChapterMeta* chapterMeta(std::string_view bookId, int chapter) {
  const BibleBook* book = bibleBook(bookId);
  if (!book || chapter < 1 || chapter > book->chapters) return nullptr;
  return &book->chapMeta[std::size_t(chapter - 1)];
}

// Stays within the book: from Genesis 50 a step of 1 gives nothing rather than Exodus 1. An
// unknown book gives nothing as well.
std::optional<int> neighbourChapter(std::string_view bookId, int chapter, int step) {
  const BibleBook* book = bibleBook(bookId);
  const int next = chapter + step;
  if (!book || next < 1 || next > book->chapters) return std::nullopt;
  return next;
}

namespace {
// The second section starts where the first ends and takes the rest: 66 - 39 = 27 books.
constexpr std::array kSections{
    BibleSection{"Hebrew-Aramaic Scriptures", 0, 39},
    BibleSection{"Christian Greek Scriptures", 39, kBibleBookCount - 39},
};

// 1189 → "1,189"
std::string withThousands(int n) {
  std::string digits = std::to_string(n);
  // Works from the right so that the positions still to come do not shift: 1234567 becomes
  // 1234,567 and then 1,234,567. Numbers of up to three digits never enter the loop.
  for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(std::size_t(i), ",");
  return digits;
}
}  // namespace

std::span<const BibleSection> bibleSections() { return kSections; }

std::string bibleCorpusLine() {
  int chapters = 0;
  for (const BibleBook& book : bibleBooks()) chapters += book.chapters;
  return withThousands(kBibleBookCount) + " books \u00b7 " + withThousands(chapters) + " chapters \u00b7 KJV";
}

}  // namespace quillow
