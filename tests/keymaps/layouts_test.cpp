// SPDX-License-Identifier: GPL-3.0-or-later
// Layouts compiled from the system's xkeyboard-config data: the board's rows, named keys on their
// four levels, and the course's first lesson on each.
#include <gtest/gtest.h>

#include "practice/lessons.hpp"
#include "text/unicode.hpp"
#include "view/keyboard.hpp"
#include "xkb_keymaps.hpp"

namespace quillow {
namespace {

// The base characters of one board row, dead keys as their marks.
std::string rowText(const KeyboardLayout& layout, int row) {
  std::u32string out;
  for (const std::string& key : boardRowKeys(layout.geometry(), row)) {
    const KeyLevels* k = layout.key(key);
    out.push_back(k && k->chars[0] ? k->chars[0] : U'_');
  }
  return toUtf8(out);
}

// A key's four levels as "q Q @ Ω"; "_" for an empty level, a dead key's mark with a ~ in front.
std::string levelsText(const KeyboardLayout& layout, const char* key) {
  const KeyLevels* k = layout.key(key);
  if (!k) return "(none)";
  std::string out;
  for (int l = 0; l < kLevels; ++l) {
    if (l) out += ' ';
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
    SCOPED_TRACE(c.id);
    const auto name = parseLayoutId(c.id);
    ASSERT_TRUE(name);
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

TEST(XkbLayouts, UnknownLayoutsAndVariantsAreNotCompiled) {
  XkbKeymaps keymaps;
  EXPECT_FALSE(keymaps.compile(LayoutName{"zz", ""}, "pc105"));
  EXPECT_FALSE(keymaps.compile(LayoutName{"de", "nosuchvariant"}, "pc105"));
  EXPECT_TRUE(keymaps.compile(LayoutName{"de", "nodeadkeys"}, "pc105"));
}

}  // namespace
}  // namespace quillow
