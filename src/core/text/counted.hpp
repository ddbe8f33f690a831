// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A count with its noun, as captions say it.
#include <string>
#include <string_view>

namespace quillow {

// "1 file", "3 files", "0 files": the noun takes an "s" unless the count is one.
inline std::string counted(long long n, std::string_view noun) {
  std::string out = std::to_string(n);
  out.append(" ").append(noun);
  if (n != 1) out += 's';
  return out;
}

}  // namespace quillow
