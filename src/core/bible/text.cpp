// SPDX-License-Identifier: GPL-3.0-or-later
#include "bible/text.hpp"

#include <charconv>

#include "bible/books.hpp"
#include "sources/code_samples.hpp"

namespace quillow {

namespace embedded {
// Unpacks the embedded Bible document, reads it into a compact store, and builds a chapter's
// typing text from that store. The document is an object of books, each an object of chapters,
// each an array of [number, text] verses. Parsing appends all verse text to one string and records
// offsets into it, and a chapter is a range in one flat list of verses. A malformed document gives
// no result at all, never a partly filled one. Looking up a chapter follows the same path back:
// book order, chapter range, verses, then text.
std::string_view bible_kjv_br();
}

namespace {

// A scanner for the document's shape only: objects, arrays, strings and whole numbers.
class Scanner {
 public:
  // Keeps only a view, so the input must outlive the scanner.
  explicit Scanner(std::string_view in) : in_(in) {}

  void skipBlanks() {
    while (pos_ < in_.size() && (in_[pos_] == ' ' || in_[pos_] == '\n' || in_[pos_] == '\r' || in_[pos_] == '\t'))
      ++pos_;
  }
  // Consumes `c` only when it comes next, which lets callers use it to test for optional commas
  // and closing brackets.
  bool take(char c) {
    skipBlanks();
    if (pos_ < in_.size() && in_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool atEnd() {
    skipBlanks();
    return pos_ == in_.size();
  }
  // Appends the string's characters to `out`.
  bool string(std::string& out) {
    if (!take('"')) return false;
    for (;;) {
      const std::size_t start = pos_;
      while (pos_ < in_.size() && in_[pos_] != '"' && in_[pos_] != '\\') ++pos_;
      // Plain stretches are copied in one go; only escapes are handled one character at a time. On
      // failure, `out` keeps what was appended so far.
      out.append(in_.data() + start, pos_ - start);
      if (pos_ >= in_.size()) return false;
      // Steps past the stop character in either case: a quote ends the string, a backslash leads
      // to the escape below.
      if (in_[pos_++] == '"') return true;
      if (pos_ >= in_.size()) return false;
      const char e = in_[pos_++];
      switch (e) {
        case '"': case '\\': case '/': out += e; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'u': {
          unsigned code = 0;
          if (pos_ + 4 > in_.size()) return false;
          const auto [p, ec] = std::from_chars(in_.data() + pos_, in_.data() + pos_ + 4, code, 16);
          if (ec != std::errc() || p != in_.data() + pos_ + 4 || code > 0x7f) return false;  // ASCII only
          out += char(code);
          pos_ += 4;
          break;
        }
        default: return false;
      }
    }
  }
  // Reads digits up to the first other character, so "3.5" leaves ".5" behind for the next check
  // to refuse. A number too large for int fails.
  bool integer(int& value) {
    skipBlanks();
    const auto [p, ec] = std::from_chars(in_.data() + pos_, in_.data() + in_.size(), value);
    if (ec != std::errc()) return false;
    pos_ = std::size_t(p - in_.data());
    return true;
  }
  // Skips one value of any kind the document may hold.
  bool skipValue() {
    skipBlanks();
    if (pos_ >= in_.size()) return false;
    std::string scratch;
    const char c = in_[pos_];
    if (c == '"') return string(scratch);
    if (c == '{' || c == '[') {
      const char close = c == '{' ? '}' : ']';
      ++pos_;
      // Empty containers are settled first, because the loop below expects a value on every pass,
      // including after a comma.
      if (take(close)) return true;
      do {
        if (c == '{' && !(string(scratch) && take(':'))) return false;
        if (!skipValue()) return false;
      } while (take(','));
      return take(close);
    }
    int n = 0;
    return integer(n);
  }

 private:
  std::string_view in_;
  std::size_t pos_ = 0;
};

}  // namespace

std::optional<BibleText> BibleText::parse(std::string_view json) {
  BibleText doc;
  // Decoding never makes a string longer than its source, so this one reservation holds all the
  // text; the excess is given back at the end.
  doc.text_.reserve(json.size());
  Scanner s(json);
  if (!s.take('{')) return std::nullopt;
  if (!s.take('}')) {
    std::string key;
    do {
      key.clear();
      if (!s.string(key) || !s.take(':')) return std::nullopt;
      const BibleBook* book = bibleBook(key);
      if (!book) {
        if (!s.skipValue()) return std::nullopt;
        // In a do-while loop this goes on to the comma test, so the next book is still read.
        continue;
      }
      std::vector<Range>& chapters = doc.chapters_[std::size_t(book->order - 1)];
      // If a book appears twice, its later chapters replace the earlier ones.
      chapters.clear();
      if (!s.take('{')) return std::nullopt;
      if (s.take('}')) continue;
      do {
        key.clear();
        int chapter = 0;
        if (!s.string(key) || !s.take(':')) return std::nullopt;
        const auto [p, ec] = std::from_chars(key.data(), key.data() + key.size(), chapter);
        // The upper limit also bounds the resize below, so a stray huge number cannot claim a
        // large block of memory.
        if (ec != std::errc() || p != key.data() + key.size() || chapter < 1 || chapter > 1000) return std::nullopt;
        // Chapters may come in any order: the list grows to the highest number seen, and chapter 3
        // coming first makes it three long.
        if (chapters.size() < std::size_t(chapter)) chapters.resize(std::size_t(chapter));
        // A chapter's verses are appended one after another, so a start and a count are enough to
        // find them.
        Range range{std::uint32_t(doc.verses_.size()), 0};
        if (!s.take('[')) return std::nullopt;
        if (!s.take(']')) {
          do {
            Verse v;
            if (!s.take('[') || !s.integer(v.n) || !s.take(',')) return std::nullopt;
            // Taken before the string is appended, since the scanner writes straight into `text_`.
            // Offsets, unlike pointers, stay right when that string is reallocated.
            v.offset = std::uint32_t(doc.text_.size());
            if (!s.string(doc.text_) || !s.take(']')) return std::nullopt;
            v.length = std::uint32_t(doc.text_.size() - v.offset);
            doc.verses_.push_back(v);
            ++range.count;
          } while (s.take(','));
          if (!s.take(']')) return std::nullopt;
        }
        chapters[std::size_t(chapter - 1)] = range;
      } while (s.take(','));
      if (!s.take('}')) return std::nullopt;
    } while (s.take(','));
    if (!s.take('}')) return std::nullopt;
  }
  if (!s.atEnd()) return std::nullopt;
  doc.text_.shrink_to_fit();
  doc.verses_.shrink_to_fit();
  return doc;
}

// The span points into this object and must not outlive it. An unknown book or a chapter out of
// range gives an empty one.
std::span<const BibleText::Verse> BibleText::verses(std::string_view bookId, int chapter) const {
  const BibleBook* book = bibleBook(bookId);
  if (!book || chapter < 1) return {};
  const std::vector<Range>& chapters = chapters_[std::size_t(book->order - 1)];
  if (std::size_t(chapter) > chapters.size()) return {};
  const Range r = chapters[std::size_t(chapter - 1)];
  return std::span<const Verse>(verses_).subspan(r.first, r.count);
}

std::size_t BibleText::footprint() const {
  // Counts reserved capacity rather than used size, and leaves out the object itself.
  std::size_t bytes = text_.capacity() + verses_.capacity() * sizeof(Verse);
  for (const auto& c : chapters_) bytes += c.capacity() * sizeof(Range);
  return bytes;
}

ChapterText chapterText(const BibleText* text, std::string_view bookId, int chapter) {
  ChapterText out;
  if (!text) return out;
  const auto verses = text->verses(bookId, chapter);
  // One blank goes between verses: lengths 10, 20 and 30 need 60 + 2 = 62 characters.
  std::size_t length = verses.empty() ? 0 : verses.size() - 1;
  for (const auto& v : verses) length += v.length;
  out.text.reserve(length);
  out.marks.reserve(verses.size());
  for (const auto& v : verses) {
    if (!out.text.empty()) out.text += U' ';
    // Recorded after the blank, so a mark is the index of the verse's first character: after a
    // first verse of 10, the second mark is 11.
    out.marks.push_back({out.text.size(), v.n});
    // Each byte becomes one character; going through unsigned char keeps bytes above 127 from
    // turning into huge values where char is signed.
    for (const char c : text->verseText(v)) out.text += char32_t(static_cast<unsigned char>(c));
  }
  return out;
}

std::optional<std::string> embeddedBibleJson() { return decompressBrotli(embedded::bible_kjv_br()); }

// Unpacks and parses anew on every call. The text is copied out of the JSON, which can therefore
// go when this returns.
std::optional<BibleText> loadEmbeddedBible() {
  const std::optional<std::string> json = embeddedBibleJson();
  if (!json) return std::nullopt;
  return BibleText::parse(*json);
}

}  // namespace quillow
