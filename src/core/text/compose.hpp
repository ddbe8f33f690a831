// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Canonical composition of letters and combining marks, and the dead keys that type them.
#include <optional>
#include <string>
#include <string_view>

namespace quillow {

// The combining diacritical marks (U+0300 … U+036F).
inline bool isCombiningMark(char32_t ch) { return ch >= 0x300 && ch <= 0x36F; }

// The precomposed character of a letter and one combining mark (e + U+0301 → é), if Unicode has one.
std::optional<char32_t> composePair(char32_t letter, char32_t mark);

// NFC of text as keyboards and input methods give it: a letter followed by combining marks becomes
// its precomposed character wherever one exists; already composed text comes back unchanged.
std::u32string toNfc(std::u32string_view text);

// The accent a dead key types alone (U+0301 → ´), or the mark itself when it has no spacing form.
char32_t spacingFormOf(char32_t mark);

// What a character typed after a dead key gives: the composed letter, the accent alone after a
// blank, or the accent followed by the character when they do not compose.
std::u32string afterDeadKey(char32_t mark, char32_t ch);

}  // namespace quillow
