// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/compose.hpp"

#include <algorithm>
#include <array>

namespace quillow {

namespace {

// Joins letters and combining marks through a sorted table. composePair searches it; toNfc uses
// that to fold marks into the letters before them, and afterDeadKey to settle a waiting accent
// with the next character, falling back to the accent's spacing form.
struct Composition {
  char32_t letter, mark, composed;
};

constexpr Composition kCompositions[] = {
#include "text/compositions.inc"
};

// Demands strictly rising order by letter, then mark, so a duplicate pair also stops the build.
constexpr bool sorted() {
  for (std::size_t i = 1; i < std::size(kCompositions); ++i) {
    const auto& a = kCompositions[i - 1];
    const auto& b = kCompositions[i];
    if (a.letter > b.letter || (a.letter == b.letter && a.mark >= b.mark)) return false;
  }
  return true;
}
static_assert(sorted(), "the table is searched by halves");

}  // namespace

std::optional<char32_t> composePair(char32_t letter, char32_t mark) {
  const auto it = std::lower_bound(std::begin(kCompositions), std::end(kCompositions), Composition{letter, mark, 0},
                                   [](const Composition& a, const Composition& b) {
                                     return a.letter != b.letter ? a.letter < b.letter : a.mark < b.mark;
                                   });
  // The search returns the first entry not below the pair, which may belong to another one.
  if (it == std::end(kCompositions) || it->letter != letter || it->mark != mark) return std::nullopt;
  return it->composed;
}

std::u32string toNfc(std::u32string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t starter = std::u32string::npos;  // where the letter marks may still join stands
  for (char32_t ch : text) {
    // A mark joins only while its letter is last in out; once one mark stays separate, those after
    // it do too.
    if (isCombiningMark(ch) && starter != std::u32string::npos && starter + 1 == out.size()) {
      if (const auto composed = composePair(out[starter], ch)) {
        // The result stays the starter, so a second mark can join it in turn.
        out[starter] = *composed;
        continue;
      }
    }
    if (!isCombiningMark(ch)) starter = out.size();
    out += ch;
  }
  return out;
}

char32_t spacingFormOf(char32_t mark) {
  static constexpr std::array<std::pair<char32_t, char32_t>, 13> kSpacing{{
      {0x300, U'`'}, {0x301, 0xB4}, {0x302, U'^'}, {0x303, U'~'}, {0x304, 0xAF}, {0x306, 0x2D8},
      {0x307, 0x2D9}, {0x308, 0xA8}, {0x30A, 0x2DA}, {0x30B, 0x2DD}, {0x30C, 0x2C7}, {0x327, 0xB8},
      {0x328, 0x2DB},
  }};
  for (const auto& [m, spacing] : kSpacing)
    if (m == mark) return spacing;
  return mark;
}

std::u32string afterDeadKey(char32_t mark, char32_t ch) {
  if (ch == U' ') return std::u32string(1, spacingFormOf(mark));
  if (const auto composed = composePair(ch, mark)) return std::u32string(1, *composed);
  return std::u32string{spacingFormOf(mark), ch};
}

}  // namespace quillow
