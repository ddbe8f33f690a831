// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard/layout.hpp"

#include <algorithm>

namespace quillow {

namespace {

// Turns layout ids, xkb key names and keycodes into KeyboardLayout objects that can be searched by
// key, by keycode or by character. Ids from settings lists pass through parseLayoutId, which
// rejects anything malformed. The constructor builds its reverse indexes once from the key map,
// walking the rows boardRowKeys gives for the geometry, and the lookups then only read them.
// usLayout assembles the built-in fallback through that same constructor.
bool isLayoutChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }
bool isVariantChar(char c) { return isLayoutChar(c) || (c >= 'A' && c <= 'Z') || c == '-'; }

// Both ends are included and numbers below 10 get a leading zero, so "AE", 1, 12 gives AE01 to
// AE12.
std::vector<std::string> named(std::string_view prefix, int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back(std::string(prefix) + (i < 10 ? "0" : "") + std::to_string(i));
  return out;
}

std::vector<std::string> withKeys(std::vector<std::string> keys, std::initializer_list<const char*> before,
                                  std::initializer_list<const char*> after) {
  keys.insert(keys.begin(), before.begin(), before.end());
  keys.insert(keys.end(), after.begin(), after.end());
  return keys;
}

// Empty pieces are kept so that positions in two lists still line up: "nodeadkeys," gives
// "nodeadkeys" and "". Empty text gives one empty piece, not none.
std::vector<std::string> splitCommas(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    const auto comma = text.find(',', start);
    out.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return out;
}

}  // namespace

std::vector<LayoutName> layoutsOfLists(std::string_view layouts, std::string_view variants) {
  std::vector<LayoutName> out;
  // Splitting empty text would yield one empty name, which would then read as us.
  if (layouts.empty()) return out;
  const auto names = splitCommas(layouts);
  const auto vars = splitCommas(variants);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Variants pair with layouts by position; a variant list that is too short, or an empty entry,
    // leaves the bare layout name.
    const std::string id = i < vars.size() && !vars[i].empty() ? names[i] + "(" + vars[i] + ")" : names[i];
    out.push_back(parseLayoutId(id).value_or(LayoutName{}));
  }
  return out;
}

std::string LayoutName::id() const { return variant.empty() ? layout : layout + "(" + variant + ")"; }

std::optional<LayoutName> parseLayoutId(std::string_view id) {
  LayoutName name;
  const auto open = id.find('(');
  name.layout = std::string(id.substr(0, open));
  if (open != std::string_view::npos) {
    // Needs room for "(", at least one character and ")": "de()" has 4 characters where 5 are
    // required, so it is refused. For "us(dvorak)" the variant is 10 - 2 - 2 = 6 characters long.
    if (id.size() < open + 3 || id.back() != ')') return std::nullopt;
    name.variant = std::string(id.substr(open + 1, id.size() - open - 2));
    if (!std::all_of(name.variant.begin(), name.variant.end(), isVariantChar)) return std::nullopt;
  }
  // The emptiness test matters because all_of accepts an empty string.
  if (name.layout.empty() || name.layout.size() > 32 || name.variant.size() > 64) return std::nullopt;
  if (!std::all_of(name.layout.begin(), name.layout.end(), isLayoutChar)) return std::nullopt;
  return name;
}

// The returned reference is to a static table, so it stays valid for the rest of the program. A
// row outside 0 to 3 gives a shared empty list. The tables reuse each other's rows, so ansi must
// be defined before iso, and iso before jis.
const std::vector<std::string>& boardRowKeys(Geometry geometry, int row) {
  static const std::array<std::vector<std::string>, 4> ansi{
      withKeys(named("AE", 1, 12), {"TLDE"}, {}), withKeys(named("AD", 1, 12), {}, {"BKSL"}),
      named("AC", 1, 11), named("AB", 1, 10)};
  static const std::array<std::vector<std::string>, 4> iso{
      ansi[0], named("AD", 1, 12), withKeys(named("AC", 1, 11), {}, {"BKSL"}),
      withKeys(named("AB", 1, 10), {"LSGT"}, {})};
  static const std::array<std::vector<std::string>, 4> jis{
      withKeys(named("AE", 1, 13), {"TLDE"}, {}), named("AD", 1, 12), iso[2], named("AB", 1, 11)};
  static const std::vector<std::string> none;
  if (row < 0 || row > 3) return none;
  switch (geometry) {
    case Geometry::Ansi: return ansi[row];
    case Geometry::Iso: return iso[row];
    case Geometry::Jis: return jis[row];
  }
  return none;
}

KeyboardLayout::KeyboardLayout(LayoutName name, std::string description, Geometry geometry,
                               std::map<std::string, KeyLevels> keys)
    : name_(std::move(name)), description_(std::move(description)), geometry_(geometry), keys_(std::move(keys)) {
  for (const auto& [keyName, levels] : keys_) {
    // Keycode 0 means none is known and is not indexed. If two keys share a keycode, emplace keeps
    // the first in key-name order.
    if (levels.keycode) byCode_.emplace(levels.keycode, keyName);
    if (levels.chars[2] || levels.chars[3]) hasAltGr_ = true;
  }
  // Levels form the outer loop and try_emplace keeps the first entry, so a lower level wins over
  // an earlier row. A character on level 0 of AB10 and level 1 of AE01 is placed on AB10.
  for (int level = 0; level < kLevels; ++level) {
    for (int row = 0; row < 4; ++row) {
      for (const std::string& keyName : boardRowKeys(geometry_, row)) {
        const KeyLevels* k = key(keyName);
        if (k && k->chars[level] && !k->dead(level)) places_.try_emplace(k->chars[level], KeyPlace{keyName, level});
      }
    }
  }
  // Space and Return are not in the board rows, so they are added last and don't displace a board
  // key giving the same character.
  if (key("SPCE")) places_.try_emplace(U' ', KeyPlace{"SPCE", 0});
  // Indexed as '\n', the line break keystrokes record, whatever character the key itself holds; in
  // usLayout that is '\r'.
  if (key("RTRN")) places_.try_emplace(U'\n', KeyPlace{"RTRN", 0});
}

// The pointer leads into keys_, so it must not outlive this layout.
const KeyLevels* KeyboardLayout::key(std::string_view name) const {
  const auto it = keys_.find(std::string(name));
  return it == keys_.end() ? nullptr : &it->second;
}

char32_t KeyboardLayout::charAt(std::string_view name, int level) const {
  const KeyLevels* k = key(name);
  if (!k || level < 0 || level >= kLevels || k->dead(level)) return 0;
  return k->chars[level];
}

std::optional<KeyPlace> KeyboardLayout::locate(char32_t ch) const {
  const auto it = places_.find(ch);
  if (it == places_.end()) return std::nullopt;
  return it->second;
}

std::string_view KeyboardLayout::keyOfCode(std::uint32_t keycode) const {
  const auto it = byCode_.find(keycode);
  return it == byCode_.end() ? std::string_view{} : std::string_view(it->second);
}

const KeyboardLayout& usLayout() {
  // Built on the first call and shared by later ones.
  static const KeyboardLayout us = [] {
    // Each key's base and shifted character, with the evdev keycodes + 8.
    struct Row {
      std::vector<std::string> keys;
      std::u32string base, shifted;
      std::uint32_t firstCode;
    };
    // The base and shifted strings are indexed by key position, so each needs at least as many
    // characters as its row has keys.
    const Row rows[] = {
        {named("AE", 1, 12), U"1234567890-=", U"!@#$%^&*()_+", 10},
        {named("AD", 1, 12), U"qwertyuiop[]", U"QWERTYUIOP{}", 24},
        {named("AC", 1, 11), U"asdfghjkl;'", U"ASDFGHJKL:\"", 38},
        {named("AB", 1, 10), U"zxcvbnm,./", U"ZXCVBNM<>?", 52},
    };
    std::map<std::string, KeyLevels> keys;
    for (const Row& row : rows) {
      for (std::size_t i = 0; i < row.keys.size(); ++i) {
        KeyLevels k;
        k.chars = {row.base[i], row.shifted[i], 0, 0};
        // Keycodes run consecutively within a row: AC03, the d key, is 38 + 2 = 40.
        k.keycode = row.firstCode + std::uint32_t(i);
        keys[row.keys[i]] = k;
      }
    }
    keys["TLDE"] = KeyLevels{{U'`', U'~', 0, 0}, 0, 49};
    keys["BKSL"] = KeyLevels{{U'\\', U'|', 0, 0}, 0, 51};
    keys["SPCE"] = KeyLevels{{U' ', U' ', 0, 0}, 0, 65};
    keys["RTRN"] = KeyLevels{{U'\r', U'\r', 0, 0}, 0, 36};
    return KeyboardLayout(LayoutName{"us", ""}, "English (US)", Geometry::Ansi, std::move(keys));
  }();
  return us;
}

Geometry geometryFor(std::string_view model, std::string_view layout) {
  // The Japanese test comes first, so model "jp106" with layout "us" is JIS. By contrast "pc105"
  // is ANSI with "us" and ISO with "de".
  if (model.starts_with("jp") || layout == "jp") return Geometry::Jis;
  if (layout == "us" || model == "pc101" || model == "pc104" || model == "pc104alt" || model == "pc86")
    return Geometry::Ansi;
  return Geometry::Iso;
}

}  // namespace quillow
