// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/keyboard.hpp"

#include "text/unicode.hpp"

namespace quillow {

namespace {

// Builds the rows of on-screen keys and decides which of them light up for a character. Small
// builders turn characters or a word legend into keys, and produces records the characters a key
// answers for. Lighting looks only at that field, except for the Shift keys, which are matched
// against capitals and a fixed list of shifted symbols. A new shifted symbol in the rows therefore
// has to be added to that list too, or Shift stays dark for it.
BoardKey charKey(char32_t lower, char32_t upper = 0) {
  BoardKey k;
  k.lower = std::u32string(1, lower);
  if (upper) k.upper = std::u32string(1, upper);
  k.produces = k.lower + k.upper;
  return k;
}

BoardKey letter(char32_t c) {
  BoardKey k;
  k.lower = std::u32string(1, toUpper(c));  // the legend is the capital letter
  k.produces = {c, toUpper(c)};
  k.home = c == U'f' || c == U'j';
  return k;
}

BoardKey wordKey(const char* legend, double width, std::u32string produces = {}, bool shift = false) {
  BoardKey k;
  k.legend = legend;
  k.width = width;
  k.modifier = true;
  k.isShift = shift;
  k.produces = std::move(produces);
  return k;
}

std::vector<BoardKey> letters(std::u32string_view row) {
  std::vector<BoardKey> keys;
  for (char32_t c : row) keys.push_back(letter(c));
  return keys;
}

template <typename... Rest>
std::vector<BoardKey> concat(std::vector<BoardKey> first, Rest... rest) {
  (first.insert(first.end(), rest.begin(), rest.end()), ...);
  return first;
}

}  // namespace

const std::vector<std::vector<BoardKey>>& keyboardRows() {
  // Built on the first call and kept for the rest of the program, so callers may hold on to the
  // returned reference.
  static const std::vector<std::vector<BoardKey>> rows = [] {
    std::vector<std::vector<BoardKey>> r;
    r.push_back({charKey(U'`', U'~'), charKey(U'1', U'!'), charKey(U'2', U'@'), charKey(U'3', U'#'),
                 charKey(U'4', U'$'), charKey(U'5', U'%'), charKey(U'6', U'^'), charKey(U'7', U'&'),
                 charKey(U'8', U'*'), charKey(U'9', U'('), charKey(U'0', U')'), charKey(U'-', U'_'),
                 charKey(U'=', U'+'), wordKey("Backspace", 2)});
    r.push_back(concat(std::vector<BoardKey>{wordKey("Tab", 1.5)}, letters(U"qwertyuiop"),
                       std::vector<BoardKey>{charKey(U'[', U'{'), charKey(U']', U'}')},
                       std::vector<BoardKey>{[] { auto k = charKey(U'\\', U'|'); k.width = 1.5; return k; }()}));
    r.push_back(concat(std::vector<BoardKey>{wordKey("Caps Lock", 1.75)}, letters(U"asdfghjkl"),
                       std::vector<BoardKey>{charKey(U';', U':'), charKey(U'\'', U'"'), wordKey("Enter", 2, U"\n")}));
    r.push_back(concat(std::vector<BoardKey>{wordKey("Shift", 2.25, {}, true)}, letters(U"zxcvbnm"),
                       std::vector<BoardKey>{charKey(U',', U'<'), charKey(U'.', U'>'), charKey(U'/', U'?'),
                                             wordKey("Shift", 2.75, {}, true)}));
    // Space has no legend and no lower character, and it is not a modifier, so wordKey does not
    // fit; produces alone makes it light up.
    BoardKey space;
    space.width = 7;
    space.produces = U" ";
    r.push_back({wordKey("Ctrl", 1.5), wordKey("Alt", 1.5), space, wordKey("Alt", 1.5), wordKey("Ctrl", 1.5)});
    return r;
  }();
  return rows;
}

bool keyLit(const BoardKey& key, char32_t active) {
  if (active == 0) return false;
  if (key.isShift) {
    // Shift keys have an empty produces, so they are decided here: 'A' lights both Shift keys and
    // the letter key, 'a' the letter key alone.
    const bool capital = active >= U'A' && active <= U'Z';
    return capital || std::u32string_view(U"\"@~!#$%^&*()_+{}|:<>?").find(active) != std::u32string_view::npos;
  }
  // A key with an empty produces, such as Tab, finds nothing here and stays dark.
  return key.produces.find(active) != std::u32string::npos;
}

}  // namespace quillow
