// SPDX-License-Identifier: GPL-3.0-or-later
#include "sources/word_list.hpp"

#include <array>
#include <mutex>

#include "text/unicode.hpp"

namespace quillow {

namespace embedded {
// Turns the word documents compiled into the program into lists, one per language. A request
// through of() parses a language once and then returns a reference to the cached list, with
// English served by builtIn(); load() returns a fresh list at each call. All of these go through
// parse().
std::string_view words();
std::string_view words_german();
std::string_view words_french();
std::string_view words_spanish();
std::string_view words_portuguese();
std::string_view words_italian();
std::string_view words_dutch();
std::string_view words_swedish();
std::string_view words_norwegian();
std::string_view words_danish();
std::string_view words_finnish();
std::string_view words_polish();
std::string_view words_czech();
std::string_view words_hungarian();
std::string_view words_romanian();
std::string_view words_turkish();
std::string_view words_russian();
std::string_view words_ukrainian();
std::string_view words_greek();
std::string_view words_indonesian();
}  // namespace embedded


WordList WordList::parse(std::string_view text) {
  WordList list;
  std::size_t start = 0;
  // The bound is inclusive so that start == size is still a valid, empty last line; the step to
  // end + 1 then ends the loop, with or without a final line feed.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    // Duplicates are kept, so a word listed twice is twice as likely in a uniform draw.
    if (!line.empty()) list.words_.push_back(fromUtf8(line));
    start = end + 1;
  }
  return list;
}

const WordList& WordList::builtIn() {
  static const WordList list = parse(embedded::words());
  return list;
}

namespace {
using Source = std::string_view (*)();
// Indexed by the numeric value of Language, so the order must follow that enum. A missing last
// entry would still compile and leave a null pointer for load() to call.
constexpr std::array<Source, kLanguageCount> kSources{
    embedded::words,         embedded::words_german,    embedded::words_french,   embedded::words_spanish,
    embedded::words_portuguese, embedded::words_italian, embedded::words_dutch,    embedded::words_swedish,
    embedded::words_norwegian, embedded::words_danish,   embedded::words_finnish,  embedded::words_polish,
    embedded::words_czech,   embedded::words_hungarian, embedded::words_romanian, embedded::words_turkish,
    embedded::words_russian, embedded::words_ukrainian, embedded::words_greek,    embedded::words_indonesian,
};

}  // namespace

WordList WordList::load(Language language) { return parse(kSources[static_cast<std::size_t>(language)]()); }

const WordList& WordList::of(Language language) {
  // English shares the list of builtIn(), so its own slot in lists stays empty.
  if (language == Language::English) return WordList::builtIn();
  // One flag per language: callers asking for the same list wait for its single parse, while other
  // languages load independently. If load throws, the flag stays unset and the next call tries
  // again.
  static std::array<std::once_flag, kLanguageCount> once;
  static std::array<WordList, kLanguageCount> lists;
  const auto i = static_cast<std::size_t>(language);
  std::call_once(once[i], [&] { lists[i] = load(language); });
  return lists[i];
}

}  // namespace quillow
