// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key-analysis screen's typing tips and the pieces a tip line flows.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillow {

// Each tip is one text; a key cap in it is written in brackets: "Use [enter] to repeat …".
std::span<const std::string_view> analysisTips();

// What a tip line shows: a tip without key caps is one piece, to be wrapped as text; otherwise
// every word is a piece with the blank that follows it, and every key cap a piece of its own,
// still in brackets ("Use ", "[enter]", " ", "to ", …), so the line can break between words.
std::vector<std::string> tipPieces(std::string_view tip);

}  // namespace quillow
