// SPDX-License-Identifier: GPL-3.0-or-later
// The committed King James document: its shape, its books and chapters, and the compiled-in
// chapter figures against the text.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "bible/books.hpp"
#include "bible/text.hpp"

namespace quillow {
namespace {

// Parses the Bible JSON from the source tree and holds it against the book table and the text
// compiled into the program. The document is read afresh for each test, as ordered JSON, so its
// keys keep the order of the file and can be walked in step with the table. One test checks shape
// and order; the other rebuilds every chapter from its verses and recounts the figures the table
// states.
nlohmann::ordered_json document() {
  std::ifstream in(QUILLOW_DATA_DIR_SOURCE "/bible-kjv.json");
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::ordered_json::parse(text.str());
}

TEST(BibleData, DocumentHoldsEveryBookAndChapterAsListed) {
  const nlohmann::ordered_json doc = document();
  ASSERT_TRUE(doc.is_object());
  ASSERT_EQ(doc.size(), 66u);
  const auto books = bibleBooks();
  int chapters = 0;
  std::size_t i = 0;
  // i follows the document's books through the table, so a book out of place fails on its id.
  for (const auto& [id, book] : doc.items()) {
    ASSERT_EQ(id, books[i].id) << "book " << i + 1;
    ASSERT_EQ(int(book.size()), books[i].chapters) << id;
    int expected = 1;
    for (const auto& [number, verses] : book.items()) {
      // Chapter keys must run "1", "2", "3" without a gap or a swap, since expected rises by one
      // per key.
      EXPECT_EQ(number, std::to_string(expected++)) << id;
      ASSERT_TRUE(verses.is_array() && !verses.empty()) << id << " " << number;
      for (const auto& verse : verses) {
        ASSERT_TRUE(verse.is_array() && verse.size() == 2 && verse[0].is_number_integer() && verse[1].is_string());
        const std::string text = verse[1];
        EXPECT_FALSE(text.empty());
        EXPECT_NE(text.front(), ' ');
        EXPECT_NE(text.back(), ' ');
        // Printable ASCII only, so one byte is one character and the other test may compare
        // text.size() with the character figure.
        for (const char c : text) ASSERT_TRUE(c >= 0x20 && c < 0x7f) << id << " " << number << ": " << text;
      }
      ++chapters;
    }
    ++i;
  }
  EXPECT_EQ(chapters, 1189);
}

TEST(BibleData, ChapterFiguresAgreeWithTheText) {
  const nlohmann::ordered_json doc = document();
  const std::optional<BibleText> compiled = loadEmbeddedBible();
  ASSERT_TRUE(compiled.has_value());
  std::size_t verses = 0;
  for (const BibleBook& book : bibleBooks()) {
    for (const ChapterMeta& meta : book.chapMeta) {
      std::string text;
      int count = 0;
      for (const auto& verse : doc[std::string(book.id)][std::to_string(meta.c)]) {
        // One blank joins two verses and counts as a character: verses of 10 and 12 characters
        // make a chapter of 23.
        if (!text.empty()) text += ' ';
        text += verse[1].get<std::string>();
        ++count;
      }
      std::istringstream split(text);
      int words = 0;
      // Extraction splits on white space, so punctuation belongs to the word it touches.
      for (std::string w; split >> w;) ++words;
      EXPECT_EQ(meta.verses, count) << book.id << " " << meta.c;
      EXPECT_EQ(meta.chars, int(text.size())) << book.id << " " << meta.c;
      EXPECT_EQ(meta.words, words) << book.id << " " << meta.c;
      // The compiled-in copy gives the same typing text.
      const ChapterText typing = chapterText(&*compiled, book.id, meta.c);
      EXPECT_EQ(typing.text.size(), text.size()) << book.id << " " << meta.c;
      EXPECT_EQ(typing.marks.size(), std::size_t(count)) << book.id << " " << meta.c;
      verses += std::size_t(count);
    }
  }
  EXPECT_EQ(compiled->verseCount(), verses);
}

}  // namespace
}  // namespace quillow
