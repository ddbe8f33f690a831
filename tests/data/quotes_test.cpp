// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in quote collection, data/quotes.json: counts, length classes, text shape,
// authors, and every excerpt checked word for word against its classic.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace quillow {
namespace {

// Loads the quote collection once and checks it from several sides: distinct texts, counts and
// length classes, characters, credits, and the wording of the excerpts. A record whose author
// field has a spaced em dash is an excerpt, credited as title and writer. For those, the classic's
// text file is brought into the same plain form as the quotes and must contain the quote as it
// stands.
struct Quote {
  std::string text, author, length;
  int words = 0;
};

const std::vector<Quote>& quotes() {
  // Filled on the first call and shared by all tests after that. A missing file or field throws
  // from here; the list then stays unset and the next call tries again.
  static const std::vector<Quote> all = [] {
    std::ifstream in(std::filesystem::path(QUILLOW_DATA_DIR_SOURCE) / "quotes.json");
    std::vector<Quote> out;
    for (const auto& q : nlohmann::json::parse(in)) {
      // Four fields are read below, so this count also rejects a record with an extra one.
      EXPECT_EQ(q.size(), 4u) << q.dump();
      out.push_back({q.at("text").get<std::string>(), q.at("author").get<std::string>(),
                     q.at("length").get<std::string>(), q.at("words").get<int>()});
    }
    return out;
  }();
  return all;
}

bool isExcerpt(const Quote& q) { return q.author.find(" \u2014 ") != std::string::npos; }

int countWords(const std::string& text) {
  std::istringstream in(text);
  // Words are runs between white space, so a "--" standing alone counts as a word.
  return static_cast<int>(std::distance(std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()));
}

std::string classOf(int words) {
  // Tested from the top down, so each line needs only its lower bound: 36 is "long", 35 falls
  // through to "medium", and 14 to "short".
  if (words >= 71) return "thicc";
  if (words >= 36) return "long";
  if (words >= 15) return "medium";
  return "short";
}

// Same as scripts/build_quotes.py: straight quotes, "--" for an em dash, no "_", one blank.
std::string normalise(const std::string& s) {
  static const std::pair<std::string, std::string> swaps[] = {
      {"\u201c", "\""}, {"\u201d", "\""}, {"\u2018", "'"}, {"\u2019", "'"}, {"\u2014", "--"}};
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    // Dropped before anything else is looked at, so "_very_ well" becomes "very well".
    if (c == '_') continue;
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
      // A run of white space, line breaks included, becomes one blank, and none is written at the
      // start. A quote can thus match a passage that spans several lines of the file.
      if (!out.empty() && out.back() != ' ') out += ' ';
      continue;
    }
    // The end pointer means no replacement. Other characters with the same lead byte find no entry
    // and are copied byte by byte.
    const auto* swap = std::end(swaps);
    if (c == '\xe2')  // lead byte of the curly quotes and the em dash
      swap = std::find_if(std::begin(swaps), std::end(swaps),
                          [&](const auto& p) { return s.compare(i, p.first.size(), p.first) == 0; });
    if (swap != std::end(swaps)) {
      out += swap->second;
      // The sequences are three bytes long: this skips two, and the loop's own step passes the
      // third.
      i += swap->first.size() - 1;
    } else {
      out += c;
    }
  }
  // Runs are already collapsed, so at most one blank can be left at the end.
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

TEST(Quotes, FourHundredDistinctTexts) {
  ASSERT_EQ(quotes().size(), 400u);
  std::set<std::string> texts;
  for (const auto& q : quotes()) EXPECT_TRUE(texts.insert(q.text).second) << q.text;
}

TEST(Quotes, WordCountsAndLengthClasses) {
  struct Expected {
    int records, fewest, most;
  };
  // Each row gives records, fewest and most words. The records add up to 96 + 96 + 108 + 100 =
  // 400, and the ranges are tighter than those of classOf.
  const std::map<std::string, Expected> expected{
      {"short", {96, 4, 11}}, {"medium", {96, 15, 23}}, {"long", {108, 36, 69}}, {"thicc", {100, 72, 110}}};
  std::map<std::string, Expected> seen;
  for (const auto& q : quotes()) {
    EXPECT_EQ(q.words, countWords(q.text)) << q.text;
    EXPECT_EQ(q.length, classOf(q.words)) << q.text;
    // The first record of a class starts both extremes at its own word count; starting from 0
    // would leave fewest at 0 for good. Later records find the entry and leave it as it is.
    auto [it, fresh] = seen.try_emplace(q.length, Expected{0, q.words, q.words});
    it->second.records++;
    it->second.fewest = std::min(it->second.fewest, q.words);
    it->second.most = std::max(it->second.most, q.words);
  }
  // Checked before the lookups below, because seen[name] would add an empty entry for a missing
  // class.
  ASSERT_EQ(seen.size(), expected.size());
  for (const auto& [name, e] : expected) {
    EXPECT_EQ(seen[name].records, e.records) << name;
    EXPECT_EQ(seen[name].fewest, e.fewest) << name;
    EXPECT_EQ(seen[name].most, e.most) << name;
  }
}

TEST(Quotes, TextIsOneLineOfPrintableAsciiWithSingleBlanks) {
  for (const auto& q : quotes()) {
    ASSERT_FALSE(q.text.empty());
    EXPECT_TRUE(std::all_of(q.text.begin(), q.text.end(), [](char c) { return c >= ' ' && c <= '~'; })) << q.text;
    EXPECT_EQ(q.text.find("  "), std::string::npos) << q.text;
    EXPECT_NE(q.text.front(), ' ') << q.text;
    EXPECT_NE(q.text.back(), ' ') << q.text;
  }
}

TEST(Quotes, Authors) {
  std::set<std::string> authors;
  int unknown = 0, excerpts = 0;
  for (const auto& q : quotes()) {
    authors.insert(q.author);
    unknown += q.author == "Unknown";
    excerpts += isExcerpt(q);
    // The em dash of an excerpt's credit is the only character outside ASCII.
    std::string plain = q.author;
    // The match starts at the blank before the dash, so the erasure begins one byte later and
    // takes the dash's three UTF-8 bytes. Both blanks stay.
    if (const auto dash = plain.find(" \u2014 "); dash != std::string::npos) plain.erase(dash + 1, 3);
    EXPECT_TRUE(std::all_of(plain.begin(), plain.end(), [](char c) { return c >= ' ' && c <= '~'; })) << q.author;
  }
  EXPECT_EQ(unknown, 14);
  EXPECT_EQ(authors.size(), 137u);
  EXPECT_EQ(excerpts, 200);
}

TEST(Quotes, ExcerptsOccurVerbatimInTheirSources) {
  const std::filesystem::path classics(QUILLOW_CLASSICS_DIR);
  // The classics folder is optional: without it the test is reported as skipped, not as failed.
  if (!std::filesystem::is_directory(classics)) GTEST_SKIP() << "no classics folder at " << classics;
  struct Source {
    const char* file;
    int lines;  // leading lines that belong to the work; 0 = all
  };
  // The keys must equal the author field byte for byte, since that field is what looks up the
  // text.
  const std::map<std::string, Source> sources{
      {"Pride and Prejudice \u2014 Jane Austen", {"austen-pride-and-prejudice.txt", 0}},
      {"Alice's Adventures in Wonderland \u2014 Lewis Carroll", {"carroll-alices-adventures-in-wonderland.txt", 0}},
      {"Frankenstein \u2014 Mary Shelley", {"shelley-frankenstein.txt", 0}},
      {"Moby-Dick \u2014 Herman Melville", {"melville-moby-dick.txt", 0}},
      {"A Tale of Two Cities \u2014 Charles Dickens", {"dickens-a-tale-of-two-cities.txt", 0}},
      {"Walden \u2014 Henry David Thoreau", {"thoreau-walden-and-civil-disobedience.txt", 9290}},
      {"Essays: First Series \u2014 Ralph Waldo Emerson", {"emerson-essays-first-series.txt", 0}},
      {"Dracula \u2014 Bram Stoker", {"stoker-dracula.txt", 0}},
      {"Jane Eyre \u2014 Charlotte Bronte", {"bronte-jane-eyre.txt", 0}},
      {"The Picture of Dorian Gray \u2014 Oscar Wilde", {"wilde-the-picture-of-dorian-gray.txt", 0}},
  };
  std::map<std::string, std::string> texts;
  for (const auto& [credit, source] : sources) {
    std::ifstream in(classics / source.file);
    ASSERT_TRUE(in) << source.file;
    std::string raw, line;
    // The line break is put back so that the last word of one line and the first of the next stay
    // apart. With a limit, the first line beyond it is read but not added.
    for (int n = 0; std::getline(in, line) && (source.lines == 0 || n < source.lines); ++n) raw += line + '\n';
    texts[credit] = normalise(raw);
  }
  std::map<std::string, int> perWork;
  for (const auto& q : quotes()) {
    if (!isExcerpt(q)) continue;
    // Stops at an unknown credit; texts[q.author] would otherwise add an empty text and blame the
    // wording.
    ASSERT_TRUE(texts.count(q.author)) << q.author;
    // The quote itself is not normalised, so it must already be stored with straight quotes, "--"
    // and single blanks.
    EXPECT_NE(texts[q.author].find(q.text), std::string::npos) << q.author << ": " << q.text;
    perWork[q.author]++;
  }
  // Ten works with 20 excerpts each account for the 200 that the author test counts.
  EXPECT_EQ(perWork.size(), sources.size());
  for (const auto& [credit, n] : perWork) EXPECT_EQ(n, 20) << credit;
}

}  // namespace
}  // namespace quillow
