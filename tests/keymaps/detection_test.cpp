// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the layout: the typed keys matched against candidate layouts, and the order of the
// sources (a choice, the X server, the system's configured layouts, US).
#include <gtest/gtest.h>

#include "keyboard/layout_match.hpp"
#include "keyboard_resolution.hpp"
#include "text/unicode.hpp"
#include "xkb_keymaps.hpp"

namespace quillow {
namespace {

// Checks two ways of finding the keyboard layout: matching typed keys against candidates, and
// choosing between the possible sources. The matching tests share a list of layouts compiled once
// for the suite, and matchLayout() takes and returns positions in that list. Its order therefore
// matters: typed() takes its keycodes from the first entry, and the cases name their current guess
// by index. The resolution test compiles what it needs itself and passes each source in by hand.
class Detection : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    XkbKeymaps keymaps;
    // "us" must stay first because typed() reads layouts()[0]. The indexes used by the cases are 0
    // us, 1 de, 2 fr, 3 us(dvorak), 4 ru and 5 ch(de).
    for (const char* id : {"us", "de", "fr", "us(dvorak)", "ru", "ch(de)"})
      layouts().push_back(*keymaps.compile(*parseLayoutId(id), "pc105"));
  }
  static std::vector<KeyboardLayout>& layouts() {
    static std::vector<KeyboardLayout> all;
    return all;
  }
  static std::vector<const KeyboardLayout*> candidates() {
    std::vector<const KeyboardLayout*> out;
    // The pointers go into the shared vector and stay valid because it does not grow after the
    // suite's set-up.
    for (const auto& l : layouts()) out.push_back(&l);
    return out;
  }
  // Keys typed as (physical key, character), with the keycodes the US layout gives those keys.
  static std::vector<TypedKey> typed(std::initializer_list<std::pair<const char*, const char*>> keys) {
    std::vector<TypedKey> out;
    for (const auto& [key, ch] : keys) {
      const std::u32string text = fromUtf8(ch);
      // A keycode stands for a place on the board, not a character, so the US layout can supply it
      // for keys typed on another layout. at(0) throws if a case gives an empty string.
      out.push_back({layouts()[0].key(key)->keycode, text.at(0)});
    }
    return out;
  }
};

TEST_F(Detection, TypedKeysChooseTheLayoutThatProducesThem) {
  struct Case {
    const char* name;
    std::vector<TypedKey> keys;
    std::size_t current;
    const char* expected;
  };
  // The first case fits de and ch(de) equally, and de, the earlier one, is expected. Without its
  // third key, as in "too few telling keys", the guess stays us. The keys a, s and f fit us, de
  // and ch(de) alike, so there the guess de is kept although us comes first. In the last case é
  // and à tell ch(de) from de.
  const Case cases[] = {
      {"z left of u is QWERTZ", typed({{"AD06", "z"}, {"AB01", "y"}, {"AC10", "ö"}}), 0, "de"},
      {"a and q swapped is AZERTY", typed({{"AD01", "a"}, {"AC01", "q"}, {"AB01", "w"}, {"AC10", "m"}}), 0, "fr"},
      {"u on the left index is Dvorak", typed({{"AC04", "u"}, {"AC07", "h"}, {"AD04", "p"}}), 0, "us(dvorak)"},
      {"Cyrillic home row", typed({{"AC01", "ф"}, {"AC02", "ы"}, {"AC03", "в"}}), 0, "ru"},
      {"keys every candidate agrees on keep the guess", typed({{"AC01", "a"}, {"AC02", "s"}, {"AC04", "f"}}), 1, "de"},
      {"too few telling keys keep the guess", typed({{"AD06", "z"}, {"AB01", "y"}}), 0, "us"},
      {"blanks say nothing", typed({{"SPCE", " "}, {"SPCE", " "}, {"SPCE", " "}}), 2, "fr"},
      {"de and ch(de) agree but for é and à: ch(de)", typed({{"AD06", "z"}, {"AB01", "y"}, {"AC10", "é"}, {"AC11", "à"}}), 1, "ch(de)"},
  };
  for (const Case& c : cases) {
    const std::size_t chosen = matchLayout(candidates(), c.keys, c.current);
    EXPECT_EQ(layouts()[chosen].name().id(), c.expected) << c.name;
  }
}

TEST_F(Detection, TheLastKeysTypedAreKept) {
  TypedKeys keys(3);
  // Five keys, 10 to 14, go into room for three: 10 and 11 drop out and 12 becomes the oldest.
  for (std::uint32_t code = 10; code < 15; ++code) keys.add({code, U'x'});
  ASSERT_EQ(keys.keys().size(), 3u);
  EXPECT_EQ(keys.keys().front().keycode, 12u);
}

TEST(Resolution, AChoiceThenTheXServerThenTheConfiguredLayoutsThenUs) {
  XkbKeymaps keymaps;
  // locale1 answering as a German system with a second US layout would.
  const auto configured = systemKeyboardOf("pc105", "de,us", "nodeadkeys,");
  ASSERT_TRUE(configured);
  // Layouts and variants are paired by position: de gets nodeadkeys, and the empty part after the
  // comma leaves us without a variant.
  ASSERT_EQ(configured->layouts.size(), 2u);
  EXPECT_EQ(configured->layouts[0].id(), "de(nodeadkeys)");

  const ResolvedKeyboard system = resolveKeyboard("", std::nullopt, configured, keymaps);
  EXPECT_EQ(system.source, KeyboardSource::SystemSettings);
  ASSERT_EQ(system.layouts.size(), 2u);
  EXPECT_EQ(system.layouts[system.active]->name().id(), "de(nodeadkeys)");
  EXPECT_EQ(system.layouts[0]->charAt("AD06"), U'z');
  EXPECT_GT(system.candidates.size(), 10u) << "typed keys may still correct the guess";

  const ResolvedKeyboard chosen = resolveKeyboard("fr", std::nullopt, configured, keymaps);
  EXPECT_EQ(chosen.source, KeyboardSource::Chosen);
  EXPECT_EQ(chosen.layouts[0]->charAt("AD01"), U'a');
  // A chosen layout leaves no candidates, so there is nothing for typed keys to switch to.
  EXPECT_TRUE(chosen.candidates.empty());

  LiveKeymap live;
  live.groups.push_back(*keymaps.compile(LayoutName{"us", "dvorak"}, "pc105"));
  live.groups.push_back(*keymaps.compile(LayoutName{"ru", ""}, "pc105"));
  // The active group is the second one, so AC01 must give ф; taking the first group would give the
  // Dvorak a. The configured layouts are passed as well and must lose to the server.
  live.activeGroup = 1;
  const ResolvedKeyboard server = resolveKeyboard("", live, configured, keymaps);
  EXPECT_EQ(server.source, KeyboardSource::XServer);
  EXPECT_EQ(server.layouts[server.active]->charAt("AC01"), U'ф');

  // A choice that is not a layout id, or names nothing, is automatic.
  for (const char* bad : {"../../etc/passwd", "de(", "zz"}) {
    // Both other sources are left out, so a rejected choice has just the US default to fall back
    // on.
    const ResolvedKeyboard fallback = resolveKeyboard(bad, std::nullopt, std::nullopt, keymaps);
    EXPECT_EQ(fallback.source, KeyboardSource::Default) << bad;
    EXPECT_EQ(fallback.layouts[0]->name().id(), "us") << bad;
  }
  // An empty layout list gives no value at all instead of a keyboard with zero layouts.
  EXPECT_FALSE(systemKeyboardOf("pc105", "", ""));
}

}  // namespace
}  // namespace quillow
