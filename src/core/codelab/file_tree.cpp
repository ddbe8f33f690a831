// SPDX-License-Identifier: GPL-3.0-or-later
#include "codelab/file_tree.hpp"

#include <algorithm>
#include <unordered_map>

#include "codelab/file_language.hpp"

namespace quillow {

namespace {

// Children are held as indexes into the drafts, because references would dangle when that vector
// grows.
struct Draft {
  TreeNode node;
  std::vector<std::size_t> children;
};

// Moves the nodes out, so it may run only once and after sorting. Each draft has one parent and is
// therefore taken once.
TreeNode take(std::vector<Draft>& drafts, std::size_t index) {
  TreeNode node = std::move(drafts[index].node);
  node.children.reserve(drafts[index].children.size());
  for (std::size_t child : drafts[index].children) node.children.push_back(take(drafts, child));
  return node;
}

}  // namespace

std::vector<TreeNode> buildFileTree(const std::vector<ProjectFile>& files, const NameCollation& collate) {
  std::vector<Draft> drafts(1);  // [0] is the root
  // Keyed by full path, which keeps "a/x" and "b/x" apart.
  std::unordered_map<std::string, std::size_t> folderByPath;
  for (const ProjectFile& file : files) {
    std::size_t folder = 0;
    std::size_t start = 0;
    // For "src/core/a.cpp" this visits the paths "src" and "src/core", named "src" and "core", and
    // leaves "a.cpp" for the leaf.
    for (auto slash = file.rel.find('/'); slash != std::string::npos; slash = file.rel.find('/', start)) {
      std::string path = file.rel.substr(0, slash);
      // The value is the index the new draft will get, so an added folder must be pushed before
      // drafts grows otherwise.
      auto [it, added] = folderByPath.try_emplace(std::move(path), drafts.size());
      if (added) {
        Draft draft;
        draft.node.name = file.rel.substr(start, slash - start);
        draft.node.path = it->first;
        draft.node.isDir = true;
        drafts[folder].children.push_back(drafts.size());
        drafts.push_back(std::move(draft));
      }
      folder = it->second;
      start = slash + 1;
    }
    Draft draft;
    TreeNode& leaf = draft.node;
    leaf.name = file.rel.substr(start);
    leaf.path = file.rel;
    leaf.language = file.language.empty() ? detectLanguage(file.name) : file.language;
    leaf.size = file.size;
    leaf.lines = file.lines;
    leaf.words = file.words;
    leaf.chars = file.chars;
    drafts[folder].children.push_back(drafts.size());
    drafts.push_back(std::move(draft));
  }

  // Only indexes are reordered; the drafts stay in place, so the stored indexes remain valid.
  for (Draft& draft : drafts) {
    std::stable_sort(draft.children.begin(), draft.children.end(), [&](std::size_t a, std::size_t b) {
      const TreeNode& x = drafts[a].node;
      const TreeNode& y = drafts[b].node;
      if (x.isDir != y.isDir) return x.isDir;
      return collate(x.name, y.name) < 0;
    });
  }
  return take(drafts, 0).children;
}

std::string compactCount(std::int64_t n) {
  if (n < 1000) return std::to_string(n);
  // 1950 gives 20 tenths and prints "2k" without ".0". There is no larger unit: a million is
  // "1000k".
  const std::int64_t tenths = (n + 50) / 100;
  std::string out = std::to_string(tenths / 10);
  if (tenths % 10) out += "." + std::to_string(tenths % 10);
  return out + "k";
}

}  // namespace quillow
