// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The nested folder tree of a project's flat file list, and the short form of its counts.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/store_types.hpp"

namespace quillow {

struct TreeNode {
  std::string name;  // one path segment
  std::string path;  // "/"-joined segments from the root; a file's "rel"
  bool isDir = false;
  std::vector<TreeNode> children;  // folders only
  // files only
  std::string language;
  std::int64_t size = 0;
  int lines = 0;
  int words = 0;
  int chars = 0;
  bool operator==(const TreeNode&) const = default;
};

// Three-way comparison of two UTF-8 names in the user's collation: negative when `a` sorts first.
using NameCollation = std::function<int(std::string_view a, std::string_view b)>;

// The root's children. Every folder lists its folders, then its files, each group in `collate`
// order (names it finds equal keep list order).
std::vector<TreeNode> buildFileTree(const std::vector<ProjectFile>& files, const NameCollation& collate);

// 999 → "999"; 1000 → "1k"; 1234 → "1.2k"; tenths rounded half up.
std::string compactCount(std::int64_t n);

}  // namespace quillow
