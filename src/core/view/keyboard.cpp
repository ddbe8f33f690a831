// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/keyboard.hpp"

#include "text/unicode.hpp"

namespace quillow {

namespace {

std::u32string one(char32_t c) { return c ? std::u32string(1, c) : std::u32string(); }

BoardKey characterKey(const KeyboardLayout& layout, const std::string& name) {
  BoardKey k;
  k.name = name;
  const KeyLevels* levels = layout.key(name);
  if (!levels) return k;
  const auto& c = levels->chars;
  for (int l = 0; l < kLevels; ++l)
    if (c[l] && !levels->dead(l) && k.produces.find(c[l]) == std::u32string::npos) k.produces.push_back(c[l]);
  // A letter's cap shows its capital alone, as printed keyboards do.
  const bool letterPair = c[0] && c[1] == toUpper(c[0]) && c[1] != c[0];
  k.lower = one(letterPair ? c[1] : c[0]);
  if (!letterPair && c[1] != c[0]) k.upper = one(c[1]);
  if (c[2] && c[2] != c[0] && c[2] != c[1]) k.altGr = one(c[2]);
  return k;
}

BoardKey wordKey(const char* legend, double width, KeyRole role = KeyRole::Other, std::u32string produces = {}) {
  BoardKey k;
  k.legend = legend;
  k.width = width;
  k.modifier = true;
  k.role = role;
  k.produces = std::move(produces);
  return k;
}

std::vector<BoardKey> characterRow(const KeyboardLayout& layout, int row) {
  std::vector<BoardKey> keys;
  for (const std::string& name : boardRowKeys(layout.geometry(), row)) keys.push_back(characterKey(layout, name));
  return keys;
}

BoardKey enterKey(double width, int tall) {
  BoardKey k = wordKey(tall == 2 ? "" : "Enter", width, KeyRole::Enter, U"\n");
  k.name = "RTRN";
  k.tall = tall;
  return k;
}

}  // namespace

KeyboardRows keyboardRows(const KeyboardLayout& layout) {
  const Geometry g = layout.geometry();
  KeyboardRows rows(5);
  rows[0] = characterRow(layout, 0);
  rows[0].push_back(wordKey("Backspace", g == Geometry::Jis ? 1 : 2));

  rows[1].push_back(wordKey("Tab", 1.5));
  for (BoardKey& k : characterRow(layout, 1)) rows[1].push_back(std::move(k));
  if (g == Geometry::Ansi) rows[1].back().width = 1.5;
  else rows[1].push_back(enterKey(1.5, 1));

  rows[2].push_back(wordKey("Caps Lock", 1.75));
  for (BoardKey& k : characterRow(layout, 2)) rows[2].push_back(std::move(k));
  rows[2].push_back(g == Geometry::Ansi ? enterKey(2.25, 0) : enterKey(1.25, 2));

  const double leftShift = g == Geometry::Iso ? 1.25 : 2.25;
  const double rightShift = g == Geometry::Jis ? 1.75 : 2.75;
  rows[3].push_back(wordKey("Shift", leftShift, KeyRole::Shift));
  for (BoardKey& k : characterRow(layout, 3)) rows[3].push_back(std::move(k));
  rows[3].push_back(wordKey("Shift", rightShift, KeyRole::Shift));

  BoardKey space = wordKey("", 7, KeyRole::Space, U" ");
  space.name = "SPCE";
  space.modifier = false;
  rows[4] = {wordKey("Ctrl", 1.5), wordKey("Alt", 1.5), space,
             layout.hasAltGr() ? wordKey("AltGr", 1.5, KeyRole::AltGr) : wordKey("Alt", 1.5), wordKey("Ctrl", 1.5)};

  for (auto& row : rows)
    for (BoardKey& k : row) k.home = k.name == "AC04" || k.name == "AC07";
  return rows;
}

bool keyLit(const BoardKey& key, const KeyboardLayout& layout, char32_t active) {
  if (active == 0) return false;
  const auto place = layout.locate(active);
  if (!place) return false;
  switch (key.role) {
    case KeyRole::Shift: return place->level == 1 || place->level == 3;
    case KeyRole::AltGr: return place->level >= 2;
    case KeyRole::Enter: return active == U'\n';
    case KeyRole::Other: return false;
    default: return key.name == place->key;
  }
}

}  // namespace quillow
