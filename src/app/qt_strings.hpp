// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's UTF-8 text as Qt strings.
#include <QString>
#include <string_view>

namespace quillow {

inline QString qstr(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace quillow
