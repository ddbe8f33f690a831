// SPDX-License-Identifier: GPL-3.0-or-later
// The code-mode data: data/code-builtin.json and data/code-samples.json, checked against the
// language table and the format every snippet keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "sources/code_languages.hpp"
#include "text/unicode.hpp"

namespace quillow {
namespace {

// Checks the two JSON files of code snippets against the language table: matching ids, fixed
// counts, tidy layout, no repeats and no near-copies. Two sets of helpers do the judging and have
// tests of their own: one lists the layout faults of a text, the other cuts code into runs of five
// tokens and measures how many two texts share. Files are parsed without exceptions, so a
// malformed one comes back as a discarded value; each data test therefore asserts the top-level
// type before it reads on.
nlohmann::ordered_json load(const char* name) {
  std::ifstream in(std::filesystem::path(QUILLOW_DATA_DIR_SOURCE) / name);
  EXPECT_TRUE(in) << name;
  return nlohmann::ordered_json::parse(in, nullptr, false);
}

// What is wrong with one snippet of minLines … maxLines lines; empty when it is clean.
std::vector<std::string> problems(const std::string& snippet, int minLines, int maxLines) {
  std::vector<std::string> out;
  const std::u32string text = fromUtf8(snippet);
  // Starts with one line, so n line feeds give n + 1 lines: "a\nb" counts as two, and an empty
  // text as one.
  std::vector<std::u32string> lines(1);
  for (char32_t c : text) {
    if (c == U'\n') lines.emplace_back();
    else lines.back() += c;
  }
  const int count = static_cast<int>(lines.size());
  if (count < minLines || count > maxLines) out.push_back(std::to_string(count) + " lines");
  if (text.find(U'\t') != std::u32string::npos) out.push_back("tab");
  if (text.find(U'\r') != std::u32string::npos) out.push_back("carriage return");
  // Two line feeds in a row leave one blank line, which is allowed; a third would leave two.
  if (text.find(U"\n\n\n") != std::u32string::npos) out.push_back("three line feeds");
  // The emptiness test comes first because back() and front() need at least one character.
  if (!text.empty() && (text.back() == U'\n' || text.front() == U'\n')) out.push_back("line break at an end");
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].empty() && isWhiteSpace(lines[i].back()))
      out.push_back("trailing blank on line " + std::to_string(i + 1));
  // Looks for the replacement character in the decoded text, so a snippet that really contains
  // U+FFFD is reported as well.
  if (text.find(U'\uFFFD') != std::u32string::npos) out.push_back("invalid UTF-8");
  return out;
}

// Joins the faults into one message: "sql #3" with "1 lines" and "tab" gives "sql #3: 1 lines;
// tab;".
std::string describe(const std::vector<std::string>& found, const std::string& where) {
  std::string out = where + ":";
  for (const auto& f : found) out += " " + f + ";";
  return out;
}

// The distinct runs of five consecutive tokens of a code text. A token is a run of ASCII
// letters, digits and underscores, or any other single character; white space only separates.
std::set<std::u32string> fiveTokenRuns(const std::string& code) {
  std::vector<std::u32string> tokens;
  // True while the last token is a word that the next letter, digit or underscore may extend.
  bool inWord = false;
  for (char32_t c : fromUtf8(code)) {
    const bool word =
        c == U'_' || (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    if (isWhiteSpace(c)) {
      // Closing the word here keeps "int i" as two tokens; without it they would run together as
      // "inti".
      inWord = false;
    } else if (word && inWord) {
      tokens.back() += c;
    } else {
      // Punctuation leaves inWord false, so "++" becomes two tokens and a letter right after it
      // opens a new one.
      tokens.emplace_back(1, c);
      inWord = word;
    }
  }
  std::set<std::u32string> runs;
  // Written as i + 5 <= size because size() - 5 would wrap round for fewer than five tokens; such
  // a text simply yields no runs.
  for (std::size_t i = 0; i + 5 <= tokens.size(); ++i) {
    std::u32string run;
    // The blank after each token keeps the boundaries apart, so "ab", "c" and "a", "bc" stay
    // different. Tokens hold no white space, so it cannot be mistaken for part of one.
    for (std::size_t k = i; k < i + 5; ++k) run += tokens[k] + U' ';
    runs.insert(run);
  }
  return runs;
}

// Shared runs over the runs of the smaller text, so a short text held inside a long one counts.
double sharedRuns(const std::set<std::u32string>& a, const std::set<std::u32string>& b) {
  // A text too short for a run shares nothing, and the division below never meets an empty set.
  if (a.empty() || b.empty()) return 0;
  const auto& small = a.size() <= b.size() ? a : b;
  // Uses the same test as the line before, so that with equal sizes a and b are still compared
  // with each other and not one set with itself.
  const auto& large = a.size() <= b.size() ? b : a;
  const auto common =
      std::count_if(small.begin(), small.end(), [&](const auto& run) { return large.count(run) > 0; });
  return static_cast<double>(common) / static_cast<double>(small.size());
}

TEST(CodeDataFormat, TheCheckFindsEachFault) {
  EXPECT_TRUE(problems("a\n  b\n\nc", 2, 42).empty());
  const std::pair<const char*, std::string> faults[] = {
      {"one line", "1 lines"},
      {"a\n\tb", "tab"},
      {"a\r\nb", "carriage return"},
      {"a\n\n\nb", "three line feeds"},
      {"a\nb\n", "line break at an end"},
      {"a \nb", "trailing blank on line 1"},
      {"a\nb\u00a0", "trailing blank on line 2"},
  };
  for (const auto& [text, fault] : faults) {
    const auto found = problems(text, 2, 42);
    // Searches the whole list, because one text may show other faults besides the expected one.
    EXPECT_NE(std::find(found.begin(), found.end(), fault), found.end()) << describe(found, text);
  }
}

TEST(CodeDataFormat, SharedRunsSeeThroughLayoutButNotThroughNewCode) {
  // Twenty-three tokens, hence 19 runs. The cases below keep the full share when only the layout
  // changes or when the line sits inside a longer program, since the smaller set is the divisor.
  const std::string base = "for (int i = 0; i < n; ++i) total += values[i];";
  const struct {
    std::string other;
    double share;
  } cases[] = {
      {base, 1.0},
      {"for(int i=0;i<n;++i)\n    total+=values[i];", 1.0},
      {"int main() {\n  " + base + "\n  return total;\n}", 1.0},
      {"while (n-- > 0) sum *= weights[n];", 0.0},
      {"for (", 0.0},
  };
  for (const auto& [other, share] : cases)
    EXPECT_DOUBLE_EQ(sharedRuns(fiveTokenRuns(base), fiveTokenRuns(other)), share) << other;
  // Only the 17th token changes, "+" to "-". The five runs that start at tokens 13 to 17 contain
  // it, so 19 - 5 = 14 remain shared.
  EXPECT_NEAR(sharedRuns(fiveTokenRuns(base), fiveTokenRuns("for (int i = 0; i < n; ++i) total -= values[i];")),
              14.0 / 19.0, 1e-9);
}

TEST(CodeSamplesData, EveryLanguageOnceWithItsSnippetCount) {
  const auto doc = load("code-samples.json");
  ASSERT_TRUE(doc.is_object());
  std::set<std::string> ids;
  for (const auto& [id, snippets] : doc.items()) ids.insert(id);
  std::set<std::string> table;
  for (const auto& language : codeLanguages()) table.insert(std::string(language.id));
  // Compared as sets, so a missing and a surplus language both fail while the order in the file
  // does not matter.
  EXPECT_EQ(ids, table);
  std::size_t total = 0;
  for (const auto& language : codeLanguages()) {
    const auto it = doc.find(std::string(language.id));
    ASSERT_NE(it, doc.end()) << language.id;
    ASSERT_TRUE(it->is_array()) << language.id;
    EXPECT_EQ(it->size(), language.id == "sql" ? 98u : 100u) << language.id;
    total += it->size();
  }
  // One language with 98 snippets and 25 with 100 each: 98 + 2500 = 2598.
  EXPECT_EQ(total, 2598u);
}

TEST(CodeSamplesData, SnippetsAreCleanAndDistinct) {
  const auto doc = load("code-samples.json");
  ASSERT_TRUE(doc.is_object());
  // Shared by all languages, so a text that appears under two of them is a repeat too.
  std::set<std::string> seen;
  for (const auto& [id, snippets] : doc.items()) {
    for (std::size_t i = 0; i < snippets.size(); ++i) {
      const std::string where = id + " #" + std::to_string(i + 1);
      ASSERT_TRUE(snippets[i].is_string()) << where;
      // Refers to the string inside the document instead of copying it; this needs the value to be
      // a string, which the line above has asserted.
      const auto& s = snippets[i].get_ref<const std::string&>();
      const auto found = problems(s, 2, 42);
      EXPECT_TRUE(found.empty()) << describe(found, where);
      EXPECT_TRUE(seen.insert(s).second) << where << " repeats an earlier snippet";
    }
  }
}

TEST(CodeBuiltinData, OneRecordPerLanguageInMenuOrder) {
  const auto doc = load("code-builtin.json");
  ASSERT_TRUE(doc.is_array());
  ASSERT_EQ(doc.size(), codeLanguages().size());
  // Record i is compared with language i, which makes the order part of the check; the size
  // assertion above keeps the index within the table.
  for (std::size_t i = 0; i < doc.size(); ++i) {
    const auto& record = doc[i];
    const auto& language = codeLanguages()[i];
    ASSERT_TRUE(record.is_object()) << i;
    // Three fields are compared here; "code" and "snippets" make up the five and are read by the
    // tests below.
    EXPECT_EQ(record.size(), 5u) << language.id;
    EXPECT_EQ(record.value("id", ""), language.id);
    EXPECT_EQ(record.value("name", ""), language.name) << language.id;
    EXPECT_EQ(record.value("difficulty", 0), language.difficulty) << language.id;
  }
}

// Built-ins are clean, of their sizes, and distinct from each other and from the file's
// snippets of the same language, so every pool holds distinct texts.
TEST(CodeBuiltinData, ProgramsAndSnippetsAreCleanAndDistinct) {
  const auto doc = load("code-builtin.json");
  const auto samples = load("code-samples.json");
  ASSERT_TRUE(doc.is_array());
  ASSERT_TRUE(samples.is_object());
  for (const auto& record : doc) {
    const std::string id = record.value("id", "");
    ASSERT_TRUE(record.contains("code") && record["code"].is_string()) << id;
    ASSERT_TRUE(record.contains("snippets") && record["snippets"].is_array()) << id;
    ASSERT_EQ(record["snippets"].size(), 2u) << id;
    const auto program = record["code"].get<std::string>();
    EXPECT_TRUE(problems(program, 4, 9).empty()) << describe(problems(program, 4, 9), id + " program");
    // Begins with the program, so a snippet equal to it is caught as well. The pool is new for
    // each language.
    std::set<std::string> pool{program};
    for (const auto& snippet : record["snippets"]) {
      ASSERT_TRUE(snippet.is_string()) << id;
      const auto s = snippet.get<std::string>();
      EXPECT_TRUE(problems(s, 6, 21).empty()) << describe(problems(s, 6, 21), id + " snippet");
      EXPECT_TRUE(pool.insert(s).second) << id << " repeats a built-in";
    }
    // A language without a list in the samples file is passed over here; the tests on either side
    // of this one assert that the list exists.
    if (const auto file = samples.find(id); file != samples.end() && file->is_array()) {
      for (const auto& s : *file)
        EXPECT_FALSE(s.is_string() && pool.count(s.get<std::string>())) << id << " file repeats a built-in";
    }
  }
}

// A long text may draw a built-in and file snippets together, so no built-in nearly repeats a
// snippet of its language: half the 5-token runs in common is a near-copy.
TEST(CodeBuiltinData, NoBuiltinNearlyRepeatsAFileSnippet) {
  // The limit is exclusive: exactly half the runs in common already fails.
  constexpr double kLimit = 0.5;
  const auto doc = load("code-builtin.json");
  const auto samples = load("code-samples.json");
  ASSERT_TRUE(doc.is_array());
  ASSERT_TRUE(samples.is_object());
  for (const auto& record : doc) {
    const std::string id = record.value("id", "");
    const auto file = samples.find(id);
    ASSERT_NE(file, samples.end()) << id;
    ASSERT_TRUE(record.contains("snippets") && record["snippets"].is_array()) << id;
    std::vector<std::pair<std::string, std::string>> builtins{{"program", record.value("code", "")}};
    for (std::size_t i = 0; i < record["snippets"].size(); ++i)
      builtins.emplace_back("snippet " + std::to_string(i + 1), record["snippets"][i].get<std::string>());
    for (const auto& [name, text] : builtins) {
      const auto runs = fiveTokenRuns(text);
      // A built-in without runs would score 0 against every snippet and pass unseen, so it must
      // have at least one.
      ASSERT_FALSE(runs.empty()) << id << " " << name;
      for (std::size_t j = 0; j < file->size(); ++j) {
        const double share = sharedRuns(runs, fiveTokenRuns((*file)[j].get<std::string>()));
        EXPECT_LT(share, kLimit) << id << " " << name << " ~ #" << j + 1 << ": "
                                 << std::lround(share * 100) << " % of 5-token runs shared";
      }
    }
  }
}

}  // namespace
}  // namespace quillow
