// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages of code mode, in menu order.
#include <string_view>
#include <vector>

namespace quillow {

struct CodeLanguageInfo {
  std::string_view id;
  std::string_view name;
  int difficulty;
};

const std::vector<CodeLanguageInfo>& codeLanguages();

}  // namespace quillow
