// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The compact binary form of a test's keystrokes, as the results database stores them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "metrics/recording.hpp"

namespace quillow {

// Times are kept to the microsecond. A keystroke meant for the next position takes five bytes at
// typing speed, six when it is wrong.
std::string packKeystrokes(const TestRecording& recording);
// `ms` as the packed form keeps it: whole microseconds. Readers of recordings from outside round
// to it so that what they take is what the store gives back.
double keptKeystrokeTime(double ms);
// Null when `bytes` is not a whole packed form or holds a time outside [0, a day]; `text` is the one
// given when packing. Unpacking what was packed gives it back for every recording whose times lie
// in that range (as every plausible one's do).
std::optional<std::vector<Keystroke>> unpackKeystrokes(std::string_view bytes, const std::u32string& text);

}  // namespace quillow
