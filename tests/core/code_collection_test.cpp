// SPDX-License-Identifier: GPL-3.0-or-later
// Code mode: the sample pools, the code draw, the one-time load of the sample document.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "sources/code_collection.hpp"
#include "sources/code_languages.hpp"
#include "test_support.hpp"
#include "text/json.hpp"

namespace quillow::testing {
namespace {

// Checks how code snippets are stored, loaded and drawn. Each language starts with a small
// built-in pool, and a single load attempt may append the snippets of a JSON document, which comes
// from a loader given by the test or from the compressed data built into the program. Scripted
// random numbers make draws predictable where the exact choice matters, and seeded ones cover many
// rounds where only the absence of repeats does. The last tests take the embedded data apart step
// by step: decompression, comparison with the source file, parsing.
std::u32string join(const std::vector<std::u32string>& parts) {
  std::u32string out;
  // The separator goes in front of each part except the first, so the result matches a drawn text
  // with no blank line at either end.
  for (const auto& p : parts) out += (out.empty() ? U"" : U"\n\n") + p;
  return out;
}

// The search resumes one character after each hit, so overlapping occurrences are counted too.
std::size_t occurrences(const std::u32string& text, const std::u32string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::u32string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Makes a loader that returns the given JSON, or nothing to stand for a document that cannot be
// had. The JSON is captured by value, so the loader may outlive the argument; calls is a plain
// pointer, and the counter behind it must live as long as the loader is used.
CodeCollection::SamplesLoader fixed(std::optional<std::string> json, int* calls = nullptr) {
  return [json, calls] {
    if (calls) ++*calls;
    return json;
  };
}

// Five extra Python snippets and two Go ones.
std::string fixture() {
  // The indented snippet and the one with an accented letter are there to show that loading keeps
  // leading blanks and decodes UTF-8.
  return Json{{"python", {"a = 1\nprint(a)", "b = 2\nprint(b)", "    c = 3\n    print(c)", "d = 4\nprint(d)",
                          "e = '\u00e9'\nprint(e)"}},
              {"go", {"x := 1\n_ = x", "y := 2\n_ = y"}}}
      .dump();
}

TEST(CodeCollection, BuiltInPoolsHoldTheProgramAndTwoSnippets) {
  CodeCollection code;
  for (const auto& language : codeLanguages()) {
    const auto pool = code.pool(language.id);
    // Stops the test on a wrong size, because the next checks index the pool directly.
    ASSERT_EQ(pool.size(), 3u) << language.id;
    EXPECT_NE(pool[0], pool[1]) << language.id;
    EXPECT_NE(pool[1], pool[2]) << language.id;
  }
  // rfind with position 0 can match at the start alone, which makes this a prefix test.
  EXPECT_EQ(code.pool("python")[0].rfind(U"def fib(n):", 0), 0u);
  EXPECT_EQ(code.pool("klingon"), code.pool("python"));
}

// Draws in the order first seen, repeats ignored, stopping when the pool runs out.
TEST(CodeCollection, SeveralSnippetsAreDistinctAndJoinedByABlankLine) {
  struct Case {
    const char* id;
    int count;
    std::vector<double> script;
    std::vector<int> expected;  // pool indices
    const char* name;
  };
  // A scripted value times the pool size, rounded down, is the index: of three snippets 0.7 picks
  // 2, 0.4 picks 1 and 0.0 picks 0. The Rust script thus draws 2, 2, 0, 0, 1 and keeps 2, 0, 1,
  // ending at three although six were asked for. A count of zero or below still gives one snippet,
  // and an unknown id gives Python under Python's name.
  const Case cases[] = {
      {"rust", 6, {0.7, 0.7, 0.0, 0.0, 0.4}, {2, 0, 1}, "Rust"},        // long: the whole pool
      {"sql", 3, {0.0, 0.0, 0.0, 0.5, 0.5, 0.1}, {0, 1, 2}, "SQL"},     // medium: never a repeat
      {"scheme", 2, {0.4, 0.4, 0.9, 0.0}, {1, 2}, "Scheme (Lisp)"},     // stops at the count
      {"cpp", 1, {0.5}, {1}, "C++"},                                    // one draw
      {"cpp", 0, {0.9}, {2}, "C++"},
      {"nope", -4, {0.0}, {0}, "Python"},
  };
  CodeCollection code;
  for (const Case& c : cases) {
    const auto pool = code.pool(c.id);
    std::vector<std::u32string> parts;
    for (int i : c.expected) parts.push_back(pool[static_cast<std::size_t>(i)]);
    // Each case gets its own script, so the number of draws one case uses cannot shift the next.
    ScriptedRandom random(c.script);
    const DrawnCode drawn = code.pickCode(c.id, c.count, random);
    EXPECT_EQ(drawn.text, join(parts)) << c.id << " " << c.count;
    EXPECT_EQ(drawn.languageName, c.name);
  }
}

TEST(CodeCollection, SizesNeverRepeatASnippet) {
  CodeCollection code;
  ASSERT_TRUE(code.loadSamples(fixed(fixture())));
  const auto pool = code.pool("python");
  ASSERT_EQ(pool.size(), 8u);
  // One generator runs through all rounds, so each round sees a different part of its sequence.
  SeededRandom random;
  for (int count : {3, 6}) {
    for (int round = 0; round < 200; ++round) {
      const std::u32string text = code.pickCode("python", count, random).text;
      std::size_t found = 0;
      // With each snippet found at most once and the total equal to count, the text holds exactly
      // count different snippets. This works because no snippet in the pool is contained in
      // another.
      for (const auto& snippet : pool) {
        const std::size_t n = occurrences(text, snippet);
        ASSERT_LE(n, 1u) << toUtf8(text);
        found += n;
      }
      ASSERT_EQ(found, static_cast<std::size_t>(count)) << toUtf8(text);
    }
  }
}

// A file snippet equal to a built-in one counts once: the pool has four distinct snippets.
TEST(CodeCollection, RepeatsAreRecognisedByContent) {
  CodeCollection code;
  // Taken as a copy, so it stays valid when loading extends the pool.
  const std::u32string program = code.pool("python")[0];
  ASSERT_TRUE(code.loadSamples(fixed(Json{{"python", {toUtf8(program), "x = 1\ny = 2"}}}.dump())));
  const auto pool = code.pool("python");
  ASSERT_EQ(pool.size(), 5u);
  // With five entries the script draws 0, 3, 1, 3, 2, 4. Entry 3 is the file's copy of entry 0 and
  // is passed over both times, so six requested snippets end as four. Comparing indices instead of
  // contents would let the program appear twice.
  ScriptedRandom random({0.0, 0.6, 0.2, 0.6, 0.4, 0.8});
  EXPECT_EQ(code.pickCode("python", 6, random).text, join({program, pool[1], pool[2], pool[4]}));
}

TEST(CodeCollection, UnknownLanguageGivesPythonThroughTheTextBuilder) {
  SeededRandom random;
  CodeCollection code;
  TextBuilder builder(smallWords(), random);
  builder.setCodeSource(&code);
  Settings s;
  s.mode = Mode::Code;
  s.codeLang = "klingon";
  // The short size draws one snippet, which is why the target can be looked up below as a whole
  // pool entry.
  s.codeSize = "short";
  const GeneratedText text = builder.build(s, {});
  EXPECT_EQ(text.modeLabel, "code Python");
  EXPECT_EQ(text.language, "Python");
  const auto pool = code.pool("python");
  EXPECT_NE(std::find(pool.begin(), pool.end(), text.target), pool.end());
}

TEST(CodeCollection, LoadsOnceAndAddsTheFileSnippetsAfterTheBuiltIns) {
  CodeCollection code;
  const auto before = code.pool("python");
  int calls = 0;
  EXPECT_TRUE(code.loadSamples(fixed(fixture(), &calls)));
  // The second call returns false without running its loader, which the counter confirms.
  EXPECT_FALSE(code.loadSamples(fixed(fixture(), &calls)));
  EXPECT_EQ(calls, 1);
  const auto after = code.pool("python");
  // std::equal with three iterators reads as many elements from the second range as the first one
  // has, so the size is settled first.
  ASSERT_EQ(after.size(), 8u);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));
  // File snippets follow the three built-in ones, so index 5 is the third of the fixture and index
  // 7 the fifth.
  EXPECT_EQ(after[5], U"    c = 3\n    print(c)");
  EXPECT_EQ(after[7], U"e = '\u00e9'\nprint(e)");
  EXPECT_EQ(code.pool("go").size(), 5u);
  EXPECT_EQ(code.pool("rust").size(), 3u);  // not in the document
}

TEST(CodeCollection, TheEmbeddedDocumentFillsEveryPool) {
  CodeCollection code;
  ASSERT_TRUE(code.loadSamples());
  // The expected sizes are the three built-in snippets plus those of the document: 98 for SQL and
  // 100 for each other language.
  for (const auto& language : codeLanguages())
    EXPECT_EQ(code.pool(language.id).size(), language.id == "sql" ? 101u : 103u) << language.id;
}

TEST(CodeCollection, AFailedLoadKeepsTheBuiltInsAndIsNotRetried) {
  // One bad element rejects the whole document. In the last case the valid string before the
  // number is not added either.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"missing", std::nullopt},
      {"not JSON", R"({"python": ["a = 1")"},
      {"an array", R"(["a = 1"])"},
      {"a string pool", R"({"python": "a = 1"})"},
      {"a number snippet", R"({"python": ["a = 1", 2]})"},
  };
  for (const auto& [name, json] : cases) {
    CodeCollection code;
    EXPECT_FALSE(code.loadSamples(fixed(json))) << name;
    EXPECT_EQ(code.pool("python").size(), 3u) << name;
    int calls = 0;
    // A good document offered after the failure is not even read: the first attempt uses up the
    // only load.
    EXPECT_FALSE(code.loadSamples(fixed(fixture(), &calls))) << name;
    EXPECT_EQ(calls, 0) << name;
    EXPECT_EQ(code.pool("python").size(), 3u) << name;
    SeededRandom random;
    EXPECT_FALSE(code.pickCode("python", 3, random).text.empty()) << name;
  }
}

TEST(CodeSamples, EmbeddedStreamDecompressesToTheDataFile) {
  // Binary mode prevents newline translation, since the content is compared byte for byte below.
  std::ifstream in(std::filesystem::path(QUILLOW_DATA_DIR_SOURCE) / "code-samples.json", std::ios::binary);
  ASSERT_TRUE(in);
  std::ostringstream file;
  file << in.rdbuf();
  const auto json = embeddedCodeSamplesJson();
  ASSERT_TRUE(json);
  EXPECT_LT(compressedCodeSamples().size() * 2, json->size());
  EXPECT_EQ(*json, file.str());
  const auto samples = parseCodeSamples(*json);
  ASSERT_TRUE(samples);
  // Equal sizes together with the lookup of each language below also rule out entries for unknown
  // languages.
  ASSERT_EQ(samples->size(), codeLanguages().size());
  for (const auto& language : codeLanguages()) {
    ASSERT_TRUE(samples->count(language.id)) << language.id;
    EXPECT_EQ(samples->find(language.id)->second.size(), language.id == "sql" ? 98u : 100u);
  }
}

TEST(CodeSamples, DamagedStreamsGiveNothing) {
  const std::string_view stream = compressedCodeSamples();
  // The input has to be one complete stream and nothing more: cutting off a single byte fails, and
  // so does adding one.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"half", std::string(stream.substr(0, stream.size() / 2))},
      {"one byte short", std::string(stream.substr(0, stream.size() - 1))},
      {"trailing byte", std::string(stream) + "x"},
      {"plain text", "{\"python\": []}"},
  };
  for (const auto& [name, bytes] : cases) EXPECT_FALSE(decompressBrotli(bytes)) << name;
}

TEST(CodeSamples, ParseKeepsOrderAndDecodesUtf8) {
  // The raw literal hands the escapes to the JSON parser undecoded. A language with an empty list
  // keeps its entry instead of being left out.
  const auto samples = parseCodeSamples(R"({"go": ["a\nb", "\u2264 \u00e9"], "css": []})");
  ASSERT_TRUE(samples);
  EXPECT_EQ(*samples, (CodeSampleMap{{"go", {U"a\nb", U"\u2264 \u00e9"}}, {"css", {}}}));
}

}  // namespace
}  // namespace quillow::testing
