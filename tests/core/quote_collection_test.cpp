// SPDX-License-Identifier: GPL-3.0-or-later
// Quote mode: length classes, the draw for each length setting and favourites.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "sources/quote_collection.hpp"
#include "text/counted.hpp"
#include "text/lines.hpp"
#include "test_support.hpp"

namespace quillow::testing {
namespace {

// Pins down how a quote gets its length class, how one is drawn for a length setting, and how a
// finished test becomes a favourite. The draw tests feed scripted random values where the exact
// pick matters and seeded ones where many draws must stay within bounds. A collection remembers
// its previous quote between calls, so the tests that depend on that memory make several draws
// from one object. The later tests follow a drawn quote into the built text, then cover the
// reading of quote documents and the word and line counts that classes rest on.
const std::set<std::string> kClasses{"short", "medium", "long", "thicc"};

TEST(QuoteLengthClass, Boundaries) {
  // The pairs sit on both sides of each limit: 14 and 15 words, 35 and 36, 70 and 71.
  const std::pair<int, const char*> cases[] = {{1, "short"},  {14, "short"}, {15, "medium"}, {35, "medium"},
                                               {36, "long"},  {70, "long"},  {71, "thicc"},  {500, "thicc"}};
  for (auto [words, name] : cases) EXPECT_EQ(quoteLengthClass(words), name) << words;
}

TEST(QuoteCollection, BuiltInCountsByClass) {
  QuoteCollection quotes;
  // The four class totals below, 96 + 96 + 108 + 100, add up to these 400.
  ASSERT_EQ(quotes.quotes().size(), 400u);
  std::map<std::string, int> counts;
  for (const Quote& q : quotes.quotes()) {
    counts[q.length]++;
    EXPECT_EQ(q.length, quoteLengthClass(q.words)) << toUtf8(q.text);
    EXPECT_FALSE(q.author.empty()) << toUtf8(q.text);
  }
  // Comparing whole maps also catches a fifth class, since the loop adds a key for whatever length
  // it meets.
  EXPECT_EQ(counts, (std::map<std::string, int>{{"short", 96}, {"medium", 96}, {"long", 108}, {"thicc", 100}}));
}

// Each class setting draws only from its class and reaches both ends of it.
TEST(QuoteCollection, ClassSettingDrawsWithinTheClass) {
  QuoteCollection quotes;
  for (const std::string& setting : kClasses) {
    std::vector<const Quote*> members;
    for (const Quote& q : quotes.quotes())
      if (q.length == setting) members.push_back(&q);
    // The lowest value must reach the first member and 0.9999 the last: spread over 96 members it
    // gives 95.99, still inside the final slot.
    ScriptedRandom random({0.0, 0.9999});
    const DrawnQuote first = quotes.pickQuote(setting, {}, random);
    const DrawnQuote last = quotes.pickQuote(setting, {}, random);
    EXPECT_EQ(first.text, members.front()->text) << setting;
    EXPECT_EQ(last.text, members.back()->text) << setting;
    EXPECT_EQ(last.author, members.back()->author) << setting;
    SeededRandom seeded;
    for (int i = 0; i < 200; ++i) ASSERT_EQ(quotes.pickQuote(setting, {}, seeded).length, setting);
  }
}

// Asking again gives another quote, even when the random source repeats itself.
TEST(QuoteCollection, ADrawNeverRepeatsTheQuoteBefore) {
  // "huge" names no class, so it exercises the same rule on draws from the whole collection.
  for (const std::string setting : {"long", "short", "huge"}) {
    QuoteCollection quotes;
    // Four equal values, one for each of the four draws, would land on the same quote if the
    // previous one were not ruled out.
    ScriptedRandom same({0.5, 0.5, 0.5, 0.5});
    std::u32string before = quotes.pickQuote(setting, {}, same).text;
    for (int i = 0; i < 3; ++i) {
      const std::u32string next = quotes.pickQuote(setting, {}, same).text;
      // Only neighbouring draws are compared, so a quote may come back after another has been
      // shown.
      EXPECT_NE(next, before) << setting;
      before = next;
    }
  }
  // With a single quote there is nothing else to offer, so here the repeat has to be allowed.
  QuoteCollection one({Quote{U"Only this.", "Anon", 2, "short"}});
  ScriptedRandom random({0.5, 0.5});
  EXPECT_EQ(one.pickQuote("short", {}, random).text, one.pickQuote("short", {}, random).text);
}

// With no class to match, every class of the whole collection turns up, each labelled by itself.
TEST(QuoteCollection, UnknownSettingAndEmptyFavouritesDrawFromTheWholeCollection) {
  QuoteCollection quotes;
  for (const std::string setting : {"favorite", "huge", ""}) {
    // The fixed seed keeps the run repeatable. The smallest classes hold 96 of 400 quotes, so 400
    // draws leave ample room for all four to appear.
    SeededRandom random(7);
    std::set<std::string> seen;
    for (int i = 0; i < 400; ++i) {
      const DrawnQuote q = quotes.pickQuote(setting, {}, random);
      // The expected class is counted afresh from the drawn text, so the label cannot simply echo
      // the setting.
      ASSERT_EQ(q.length, quoteLengthClass(wordCount(q.text))) << setting;
      seen.insert(q.length);
    }
    EXPECT_EQ(seen, kClasses) << setting;
  }
  ScriptedRandom last({0.9999});
  EXPECT_EQ(quotes.pickQuote("favorite", {}, last).text, quotes.quotes().back().text);
}

TEST(QuoteCollection, FavouritesDraw) {
  QuoteCollection quotes;
  // Five words would count as "short"; storing "long" shows that a favourite's saved class wins
  // over its word count.
  const FavoriteQuote one{"A short saying to keep.", "Someone", 5, "long"};
  SeededRandom random;
  for (int i = 0; i < 50; ++i) {
    const DrawnQuote q = quotes.pickQuote("favorite", {one}, random);
    ASSERT_EQ(q.text, U"A short saying to keep.");
    ASSERT_EQ(q.author, "Someone");
    ASSERT_EQ(q.length, "long");  // the favourite's own class, never "favorite"
  }
  // Uniform over the list; a stored favourite without a class gets its word count's class.
  const std::vector<FavoriteQuote> three{one, {"second one", "B", 2, "short"}, {"third quote here", "C", 0, ""}};
  // Over three favourites these values fall at 0, 1.5 and 2.7, which select the first, second and
  // third.
  ScriptedRandom scripted({0.0, 0.5, 0.9});
  EXPECT_EQ(quotes.pickQuote("favorite", three, scripted).author, "Someone");
  EXPECT_EQ(quotes.pickQuote("favorite", three, scripted).author, "B");
  const DrawnQuote third = quotes.pickQuote("favorite", three, scripted);
  EXPECT_EQ(third.author, "C");
  EXPECT_EQ(third.length, "short");
  // Favourites are ignored by the other settings.
  for (int i = 0; i < 50; ++i) ASSERT_NE(quotes.pickQuote("long", {one}, random).text, U"A short saying to keep.");
}

TEST(QuoteCollection, TextBuilderLabelsAQuoteByItsClass) {
  SeededRandom random;
  QuoteCollection quotes;
  TextBuilder builder(smallWords(), random);
  // The builder is given a pointer, so the collection is declared before it and outlives it.
  builder.setQuoteSource(&quotes);
  Settings s;
  s.mode = Mode::Quotes;
  s.quoteLength = "favorite";
  // A single favourite makes the draw certain. Its class, not the setting "favorite", must appear
  // in the label.
  const GeneratedText text = builder.build(s, {{}, {{"Keep going, always.", "", 3, "short"}}});
  EXPECT_EQ(text.target, U"Keep going, always.");
  EXPECT_EQ(text.modeLabel, "quote short");
  EXPECT_EQ(text.language, "english");
}

TEST(FavoriteFromTest, CountsWordsAndFillsTheAuthor) {
  struct Case {
    std::u32string text;
    std::string caption;
    FavoriteQuote expected;
  };
  // Fifteen is the lowest count of the medium class, and the bare numbers count as words.
  const std::u32string fifteen = U"one two three four five six seven eight nine ten 11 12 13 14 15";
  // An empty caption becomes "Unknown". Spacing is stored untouched even though runs of it,
  // including the no-break space, separate words; a dash standing alone counts as a word, which
  // makes the last text three.
  const Case cases[] = {
      {U"To be, or not to be.", "", {"To be, or not to be.", "Unknown", 6, "short"}},
      {fifteen, "Counter", {toUtf8(fifteen), "Counter", 15, "medium"}},
      {U"  runs  of\n white\u00a0space ", "X", {"  runs  of\n white\u00a0space ", "X", 4, "short"}},
      {U"Caf\u00e9 \u2014 na\u00efve", "Dash \u2014 Writer", {"Caf\u00e9 \u2014 na\u00efve", "Dash \u2014 Writer", 3, "short"}},
  };
  for (const Case& c : cases) EXPECT_EQ(favoriteFromTest(c.text, c.caption), c.expected) << toUtf8(c.text);
}

TEST(ParseQuotes, RejectsAnotherShape) {
  // These fail at different depths: no valid JSON, no array, an element that is no object, a
  // missing author, and a text that is a number.
  for (const char* doc : {"", "{}", "[1]", R"([{"text": "a"}])", R"([{"text": 3, "author": "b"}])", "[{"})
    EXPECT_FALSE(parseQuotes(doc)) << doc;
  // The document gives neither a word count nor a class, so both are worked out while parsing.
  const auto one = parseQuotes(R"([{"text": "Tiny but true.", "author": "Me"}])");
  ASSERT_TRUE(one);
  ASSERT_EQ(one->size(), 1u);
  EXPECT_EQ((*one)[0].words, 3);
  EXPECT_EQ((*one)[0].length, "short");
}

TEST(TextCounts, WordsAreRunsOfNonWhiteSpaceAndLinesFollowLineFeeds) {
  struct Case {
    std::u32string_view text;
    int words, lines;
  };
  // Lines are line feeds plus one, except that empty text has none: three feeds in the function
  // example give four lines, while three spaces give one line and no words.
  const Case cases[] = {
      {U"", 0, 0},
      {U"   ", 0, 1},
      {U"one", 1, 1},
      {U"  two   words  ", 2, 1},
      {U"fn main() {\n    return;\n}\n", 5, 4},  // a final line feed opens a last, empty line
      {U"tab\tand\u00a0no-break\u2009thin", 4, 1},
      {U"\n\n", 0, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wordCount(c.text), c.words) << toUtf8(c.text);
    EXPECT_EQ(lineCount(c.text), c.lines) << toUtf8(c.text);
  }
  // The singular is used for exactly one; zero takes the plural.
  EXPECT_EQ(counted(1, "file"), "1 file");
  EXPECT_EQ(counted(0, "file"), "0 files");
  EXPECT_EQ(counted(1189, "chapter"), "1189 chapters");
}

}  // namespace
}  // namespace quillow::testing
