// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Bible text document, compiled in Brotli-compressed and parsed once per run into one flat
// buffer of verse texts with offsets, and the typing text of a chapter built from it.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/store_types.hpp"

namespace quillow {

class BibleText {
 public:
  struct Verse {
    std::uint32_t offset = 0;  // into the text buffer
    std::uint32_t length = 0;
    int n = 0;
  };

  // The document's JSON: {book id: {"<chapter>": [[verse, "text"], …]}}. Books the metadata does
  // not know are skipped; anything else malformed fails the whole document.
  static std::optional<BibleText> parse(std::string_view json);

  // The verses of a chapter in reading order; empty when the book or chapter is not in it.
  std::span<const Verse> verses(std::string_view bookId, int chapter) const;
  std::string_view verseText(const Verse& v) const { return std::string_view(text_).substr(v.offset, v.length); }
  std::size_t verseCount() const { return verses_.size(); }
  // Bytes held, for the memory figures.
  std::size_t footprint() const;

 private:
  struct Range {
    std::uint32_t first = 0, count = 0;
  };
  std::string text_;
  std::vector<Verse> verses_;
  std::array<std::vector<Range>, 66> chapters_;  // by book order − 1, then chapter − 1
};

struct ChapterText {
  std::u32string text;
  std::vector<VerseMark> marks;
};

inline constexpr const char32_t* kChapterUnavailable = U"(chapter text unavailable)";

// The verse texts joined by one space, with a mark at each verse's first character. Empty when
// `text` is null (the document failed to load) or the chapter is not in it.
ChapterText chapterText(const BibleText* text, std::string_view bookId, int chapter);

// The document as compiled into the program, decompressed; nothing when the stream is damaged.
std::optional<std::string> embeddedBibleJson();
// Decompresses and parses the compiled-in document.
std::optional<BibleText> loadEmbeddedBible();

}  // namespace quillow
