// SPDX-License-Identifier: GPL-3.0-or-later
// Layouts compiled from the system's xkeyboard-config data: the board's rows, named keys on their
// four levels, and the course's first lesson on each.
#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/key_heatmap.hpp"
#include "practice/lessons.hpp"
#include "ports/random.hpp"
#include "sources/word_list.hpp"
#include "text/unicode.hpp"
#include "view/keyboard.hpp"
#include "xkb_keymaps.hpp"

namespace quillow {
namespace {

// The base characters of one board row, dead keys as their marks.
std::string rowText(const KeyboardLayout& layout, int row) {
  std::u32string out;
  // Row 1 is the AD keys, 2 the AC keys and 3 the AB keys. A missing key or an empty base level
  // still adds a "_", so the later characters keep their places and a gap shows in the comparison.
  for (const std::string& key : boardRowKeys(layout.geometry(), row)) {
    const KeyLevels* k = layout.key(key);
    out.push_back(k && k->chars[0] ? k->chars[0] : U'_');
  }
  return toUtf8(out);
}

// A key's four levels as "q Q @ Ω"; "_" for an empty level, a dead key's mark with a ~ in front.
std::string levelsText(const KeyboardLayout& layout, const char* key) {
  const KeyLevels* k = layout.key(key);
  // Kept apart from "_ _ _ _", which is a key that exists but types nothing.
  if (!k) return "(none)";
  std::string out;
  for (int l = 0; l < kLevels; ++l) {
    if (l) out += ' ';
    // The mark is put before the character, so "~´" is a dead acute while a lone "~", as on level
    // four of Colemak's AD05, is the tilde itself.
    if (k->dead(l)) out += '~';
    out += k->chars[l] ? toUtf8(k->chars[l]) : "_";
  }
  return out;
}

struct Case {
  const char* id;
  Geometry geometry;
  const char* top;   // AD01 …
  const char* home;  // AC01 …
  const char* bottom;
  std::vector<std::pair<const char*, const char*>> keys;
  const char* lessonOne;  // the title of the first lesson
};

TEST(XkbLayouts, RowsKeysAndTheFirstLessonOfEachLayout) {
  // Row lengths follow the geometry: Ansi has 13, 11 and 10 keys, Iso 12, 12 and 11, with the
  // extra bottom key at the left, and Jis has its extra bottom key at the right. The first lesson
  // teaches AC04 and AC07 everywhere, which is F J on QWERTY, U H on Dvorak and T N on Colemak.
  const Case cases[] = {
      {"us", Geometry::Ansi, "qwertyuiop[]\\", "asdfghjkl;'", "zxcvbnm,./", {{"AD01", "q Q _ _"}, {"AE02", "2 @ _ _"}}, "Home keys \u00b7 F J"},
      {"gb", Geometry::Iso, "qwertyuiop[]", "asdfghjkl;'#", "\\zxcvbnm,./", {{"AE02", "2 \" ² ⅛"}, {"AE03", "3 £ ³ £"}}, "Home keys \u00b7 F J"},
      {"de", Geometry::Iso, "qwertzuiopü+", "asdfghjklöä#", "<yxcvbnm,.-", {{"AD01", "q Q @ Ω"}, {"AD06", "z Z ← ¥"}, {"AE12", "~´ ~` ~¸ ~˛"}}, "Home keys \u00b7 F J"},
      {"ch(de)", Geometry::Iso, "qwertzuiopü¨", "asdfghjklöä$", "<yxcvbnm,.-", {{"AE02", "2 \" @ ⅛"}, {"AC10", "ö é ~´ ~˝"}}, "Home keys \u00b7 F J"},
      {"fr", Geometry::Iso, "azertyuiop^$", "qsdfghjklmù*", "<wxcvbn,;:!", {{"AE10", "à 0 @ °"}, {"AE04", "' 4 { $"}}, "Home keys \u00b7 F J"},
      {"be", Geometry::Iso, "azertyuiop^$", "qsdfghjklmùµ", "<wxcvbn,;:=", {{"AE02", "é 2 @ ⅛"}}, "Home keys \u00b7 F J"},
      {"es", Geometry::Iso, "qwertyuiop`+", "asdfghjklñ´ç", "<zxcvbnm,.-", {{"AE01", "1 ! | ¡"}, {"AE02", "2 \" @ ⅛"}}, "Home keys \u00b7 F J"},
      {"it", Geometry::Iso, "qwertyuiopè+", "asdfghjklòàù", "<zxcvbnm,.-", {{"AC10", "ò ç @ ~¸"}}, "Home keys \u00b7 F J"},
      {"pt", Geometry::Iso, "qwertyuiop+´", "asdfghjklçº~", "<zxcvbnm,.-", {{"AE02", "2 \" @ ⅛"}}, "Home keys \u00b7 F J"},
      {"se", Geometry::Iso, "qwertyuiopå¨", "asdfghjklöä'", "<zxcvbnm,.-", {{"AE02", "2 \" @ ²"}}, "Home keys \u00b7 F J"},
      {"no", Geometry::Iso, "qwertyuiopå¨", "asdfghjkløæ'", "<zxcvbnm,.-", {{"AE02", "2 \" @ ²"}}, "Home keys \u00b7 F J"},
      {"dk", Geometry::Iso, "qwertyuiopå¨", "asdfghjklæø'", "<zxcvbnm,.-", {{"AE02", "2 \" @ ²"}}, "Home keys \u00b7 F J"},
      {"fi", Geometry::Iso, "qwertyuiopå¨", "asdfghjklöä'", "<zxcvbnm,.-", {{"AE02", "2 \" @ ”"}}, "Home keys \u00b7 F J"},
      {"pl", Geometry::Iso, "qwertyuiop[]", "asdfghjkl;'\\", "<zxcvbnm,./", {{"AD03", "e E ę Ę"}, {"AB07", "m M µ ∞"}}, "Home keys \u00b7 F J"},
      {"cz", Geometry::Iso, "qwertzuiopú)", "asdfghjklů§¨", "\\yxcvbnm,.-", {{"AE02", "ě 2 @ ~ˇ"}}, "Home keys \u00b7 F J"},
      {"ru", Geometry::Iso, "йцукенгшщзхъ", "фывапролджэ\\", "/ячсмитьбю.", {{"AD01", "й Й _ _"}, {"AE03", "3 № _ _"}}, "Home keys \u00b7 А О"},
      {"gr", Geometry::Iso, ";ςερτυθιοπ[]", "ασδφγηξκλ´'\\", "«ζχψωβνμ,./", {{"AD03", "ε Ε € _"}}, "Home keys \u00b7 Φ Ξ"},
      {"us(dvorak)", Geometry::Ansi, "',.pyfgcrl/=\\", "aoeuidhtns-", ";qjkxbmwvz", {{"AD01", "' \" ~´ ~¨"}}, "Home keys \u00b7 U H"},
      {"us(colemak)", Geometry::Ansi, "qwfpgjluy;[]\\", "arstdhneio'", "zxcvbkm,./", {{"AD05", "g G ~˛ ~"}}, "Home keys \u00b7 T N"},
      {"jp", Geometry::Jis, "qwertyuiop@[", "asdfghjkl;:]", "zxcvbnm,./\\", {{"AE13", "\\ | _ _"}, {"AE06", "6 & _ _"}}, "Home keys \u00b7 F J"},
  };
  XkbKeymaps keymaps;
  for (const Case& c : cases) {
    // Adds the layout's id to failures in this round, as most of the checks below do not name it.
    SCOPED_TRACE(c.id);
    const auto name = parseLayoutId(c.id);
    ASSERT_TRUE(name);
    // The std::string makes this a comparison of text, not of pointers. The Dvorak and Colemak
    // rows are compiled as pc105 too and still must come out as Ansi, so the geometry cannot
    // follow from the model alone.
    const auto layout = keymaps.compile(*name, c.id == std::string("us") ? "pc104" : "pc105");
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->geometry(), c.geometry);
    EXPECT_EQ(rowText(*layout, 1), c.top);
    EXPECT_EQ(rowText(*layout, 2), c.home);
    EXPECT_EQ(rowText(*layout, 3), c.bottom);
    for (const auto& [key, levels] : c.keys) EXPECT_EQ(levelsText(*layout, key), levels) << key;
    EXPECT_EQ(lessonsFor(*layout)[0].title, c.lessonOne);
  }
}

// Which keys of a board light for a character: its key, and Shift or AltGr for its level.
std::vector<std::string> litKeys(const KeyboardLayout& layout, char32_t ch) {
  std::vector<std::string> out;
  // Keys are collected from the top row down and from left to right, and the expected lists below
  // depend on that order. A key without a name is listed by its legend, so the two Shift keys both
  // appear as "Shift".
  for (const auto& row : keyboardRows(layout))
    for (const BoardKey& k : row)
      if (keyLit(k, layout, ch)) out.push_back(k.name.empty() ? k.legend : k.name + (k.tall ? "/" + std::to_string(k.tall) : ""));
  return out;
}

TEST(XkbLayouts, AnIsoBoardLightsShiftAndAltGrForTheLevelsTheyReach) {
  XkbKeymaps keymaps;
  const auto de = keymaps.compile(LayoutName{"de", ""}, "pc105");
  ASSERT_TRUE(de);
  const KeyboardRows rows = keyboardRows(*de);
  ASSERT_EQ(rows.size(), 5u);
  // The fifth row is not measured; the four above it must all be 15 units wide, or the right edge
  // of the board would be uneven.
  for (int r = 0; r < 4; ++r) {
    double width = 0;
    for (const BoardKey& k : rows[r]) width += k.width;
    EXPECT_DOUBLE_EQ(width, 15) << "row " << r;
  }
  EXPECT_EQ(litKeys(*de, U'@'), (std::vector<std::string>{"AD01", "AltGr"}));
  EXPECT_EQ(litKeys(*de, U'Q'), (std::vector<std::string>{"AD01", "Shift", "Shift"}));
  EXPECT_EQ(litKeys(*de, U'z'), std::vector<std::string>{"AD06"});
  // The extra Iso key lies between left Shift and the bottom letters, so it is listed between the
  // two Shifts.
  EXPECT_EQ(litKeys(*de, U'>'), (std::vector<std::string>{"Shift", "LSGT", "Shift"}));
  // Enter spans two rows and is drawn as two parts, which must light together.
  EXPECT_EQ(litKeys(*de, U'\n'), (std::vector<std::string>{"RTRN/1", "RTRN/2"}));
  EXPECT_TRUE(litKeys(*de, U'\u263a').empty()) << "a character no key types lights nothing";
  // The cap of AE02: 2, small " shifted and ² on AltGr; a letter shows its capital alone.
  const BoardKey& two = rows[0][2];
  EXPECT_EQ(two.name, "AE02");
  EXPECT_EQ(toUtf8(two.lower + U"|" + two.upper + U"|" + two.altGr), "2|\"|²");
  const BoardKey& q = rows[1][1];
  // The separators make empty parts visible: nothing stands between the two bars because a
  // letter's capital is kept in lower and upper stays empty.
  EXPECT_EQ(toUtf8(q.lower + U"|" + q.upper + U"|" + q.altGr), "Q||@");

  // The heatmap puts each character on the key that types it now.
  const auto keys = heatmapKeys(*de);
  const auto z = std::find_if(keys.begin(), keys.end(), [](const HeatmapKey& k) { return k.ch == U'z'; });
  ASSERT_NE(z, keys.end());
  // Rows and columns count from 0, so AD06, the sixth key of the row below the digits, is row 1,
  // column 5.
  EXPECT_EQ(std::pair(z->row, z->column), std::pair(1, 5));
  // These are the key's levels "z Z ← ¥" without the base character, which is already in ch.
  EXPECT_EQ(toUtf8(z->others), "Z←¥");
  // Rows are staggered as on the board: z starts half a key right of 6, whose key is under ^.
  const auto six = std::find_if(keys.begin(), keys.end(), [](const HeatmapKey& k) { return k.ch == U'6'; });
  ASSERT_NE(six, keys.end());
  EXPECT_EQ(z->x - six->x, 0.5);
  EXPECT_EQ(six->column, 6) << "the dead ^ keeps its place at the start of the row";
}

TEST(XkbLayouts, TheCourseTeachesTheSamePhysicalKeysOnEveryLayout) {
  XkbKeymaps keymaps;
  struct Case {
    const char* id;
    int lesson;
    const char* title;
    const char* newKeys;
  };
  // The lesson number counts from 0 and stands for the same places on every layout. Lesson 3
  // teaches AC01 and AC10: a and s on Dvorak, q and m on the French layout.
  const Case cases[] = {
      {"us(dvorak)", 3, "Home keys \u00b7 A S", "as"},
      {"us(dvorak)", 14, "Bottom row \u00b7 Q W", "qw"},
      {"fr", 3, "Home keys \u00b7 Q M", "qm"},
      {"fr", 15, "Bottom row \u00b7 W :", "w:"},
      {"de", 8, "Top row \u00b7 T Z", "tz"},
      {"ru", 0, "Home keys \u00b7 А О", "ао"},
      {"fr", 19, "Numbers \u00b7 1\u20130", "1234567890"},  // digits stay digits, wherever they are
  };
  for (const Case& c : cases) {
    const auto layout = keymaps.compile(*parseLayoutId(c.id), "pc105");
    ASSERT_TRUE(layout) << c.id;
    // The lesson is copied out because the vector returned by lessonsFor() is gone at the end of
    // this statement.
    const Lesson lesson = lessonsFor(*layout)[std::size_t(c.lesson)];
    EXPECT_EQ(lesson.title, c.title) << c.id;
    EXPECT_EQ(toUtf8(lesson.newKeys), c.newKeys) << c.id;
  }
  // No English word fits Cyrillic keys: the drill and the words are made of the lesson's keys.
  const auto ru = keymaps.compile(LayoutName{"ru", ""}, "pc105");
  const std::vector<Lesson> course = lessonsFor(*ru);
  // The text differs from run to run, so the checks below must hold for any draw: they test which
  // characters occur, not the text itself.
  SystemRandom random;
  for (const char* kind : {"keys", "words"}) {
    const std::u32string text = practiceText(WordList::builtIn(), course[4], kind, random);
    // Without this, an empty text would pass the loop below unchecked.
    ASSERT_FALSE(text.empty());
    for (char32_t c : text)
      EXPECT_TRUE(c == U' ' || course[4].keys.find(c) != std::u32string::npos) << kind << " " << toUtf8(c);
  }
}

TEST(XkbLayouts, UnknownLayoutsAndVariantsAreNotCompiled) {
  XkbKeymaps keymaps;
  EXPECT_FALSE(keymaps.compile(LayoutName{"zz", ""}, "pc105"));
  // An unknown variant must not fall back to plain de. The next check compiles a real variant of
  // the same layout, so it is the variant's name that makes this one fail.
  EXPECT_FALSE(keymaps.compile(LayoutName{"de", "nosuchvariant"}, "pc105"));
  EXPECT_TRUE(keymaps.compile(LayoutName{"de", "nodeadkeys"}, "pc105"));
}

}  // namespace
}  // namespace quillow
