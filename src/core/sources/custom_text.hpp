// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Clean-up of the user's own text before it is typed.
#include <string>
#include <string_view>

namespace quillow {

// Collapses runs of blanks, trims line ends, keeps at most one empty line, trims the whole.
std::u32string normalizeProse(std::u32string_view text);
// Tabs become four blanks, line ends are trimmed, at most one empty line, the whole is trimmed.
std::u32string normalizeCode(std::u32string_view text);

}  // namespace quillow
