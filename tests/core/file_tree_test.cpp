// SPDX-License-Identifier: GPL-3.0-or-later
// Code lab: the folder tree of a project's file list, and compact counts.
#include <gtest/gtest.h>

#include "codelab/file_tree.hpp"

namespace quillow {
namespace {

// Like a locale's collation for ASCII names: letters compared without case, then lower case first.
int testCollation(std::string_view a, std::string_view b) {
  auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (fold(a[i]) != fold(b[i])) return fold(a[i]) < fold(b[i]) ? -1 : 1;
  // Reached when one name is a prefix of the other apart from case; the shorter goes first.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  // Small letters have the higher codes, so the greater string goes first: "b" (98) before "B"
  // (66). Without this tie-break, names differing only in case would compare equal and their order
  // would not be fixed.
  return a == b ? 0 : (a > b ? -1 : 1);
}

ProjectFile file(std::string rel, int lines = 1) {
  ProjectFile f;
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the name.
  f.name = rel.substr(rel.rfind('/') + 1);
  // Moved only after the name has been cut from it; the lines below read f.name instead.
  f.rel = std::move(rel);
  f.ext = f.name.find('.') == std::string::npos ? "" : f.name.substr(f.name.rfind('.') + 1);
  // The counts are fixed multiples of lines, so a test can state them: 3 lines give size 30, 6
  // words and 27 chars.
  f.size = 10 * lines;
  f.lines = lines;
  f.words = 2 * lines;
  f.chars = 9 * lines;
  return f;
}

// "name" for a file, "name/" for a folder, then its children in brackets.
std::string outline(const std::vector<TreeNode>& nodes) {
  std::string out;
  for (const auto& n : nodes) {
    if (!out.empty()) out += " ";
    out += n.name + (n.isDir ? "/[" + outline(n.children) + "]" : "");
  }
  return out;
}

TEST(BuildFileTree, FoldersFirstThenFilesEachInCollationOrder) {
  struct Case {
    std::vector<std::string> rels;
    const char* outline;
  };
  // The first case keeps b and B as two folders, b ahead through the tie-break in testCollation,
  // and puts a.txt last although it collates before both.
  const Case cases[] = {
      {{"b/z.txt", "a.txt", "B/y.txt"}, "b/[z.txt] B/[y.txt] a.txt"},
      {{"README.md", "src/main.cpp", "src/core/x.cpp", "src/app/y.cpp", "Zeta.txt", "alpha.txt"},
       "src/[app/[y.cpp] core/[x.cpp] main.cpp] alpha.txt README.md Zeta.txt"},
      // a folder gathers its files wherever they stand in the list
      {{"a/1", "b/2", "a/3"}, "a/[1 3] b/[2]"},
      // a file and a folder of the same name
      {{"x", "x/y"}, "x/[y] x"},
      {{}, ""},
  };
  for (const auto& c : cases) {
    std::vector<ProjectFile> files;
    for (const auto& rel : c.rels) files.push_back(file(rel));
    EXPECT_EQ(outline(buildFileTree(files, testCollation)), c.outline) << c.outline;
  }
}

TEST(BuildFileTree, TheGivenCollationOrdersEveryLevel) {
  const std::vector<ProjectFile> files{file("a/b/1"), file("a/b/2"), file("a/c/3"), file("a/4"), file("a/5"), file("6"),
                                       file("7")};
  // Negating the result flips the names inside each group but not the groups: b/[2 1] still stands
  // before 5 and 4, as folders come first under either collation.
  const auto reversed = [](std::string_view a, std::string_view b) { return -testCollation(a, b); };
  EXPECT_EQ(outline(buildFileTree(files, reversed)), "a/[c/[3] b/[2 1] 5 4] 7 6");
}

TEST(BuildFileTree, NodesCarryPathsLanguageAndCounts) {
  const auto tree = buildFileTree({file("src/core/Makefile", 3), file("src/app/view.py", 4)}, testCollation);
  ASSERT_EQ(tree.size(), 1u);
  const TreeNode& src = tree[0];
  EXPECT_TRUE(src.isDir);
  EXPECT_EQ(src.path, "src");
  ASSERT_EQ(src.children.size(), 2u);
  const TreeNode& core = src.children[1];
  EXPECT_EQ(core.name, "core");
  EXPECT_EQ(core.path, "src/core");
  ASSERT_EQ(core.children.size(), 1u);

  TreeNode expected;
  expected.name = "Makefile";
  expected.path = "src/core/Makefile";
  expected.language = "makefile";
  expected.size = 30;
  expected.lines = 3;
  expected.words = 6;
  expected.chars = 27;
  EXPECT_EQ(core.children[0], expected);
  EXPECT_EQ(src.children[0].children[0].language, "python");
  EXPECT_EQ(src.children[0].children[0].path, "src/app/view.py");
}

// file() leaves language unset, so README gets its language from its name, while the header keeps
// the cpp set on it; by name alone vector, having no extension, would be text too.
TEST(BuildFileTree, TheListingsLanguageWinsOverTheName) {
  ProjectFile header = file("include/vector");
  header.language = "cpp";  // read from the file's first lines
  const auto tree = buildFileTree({header, file("include/README")}, testCollation);
  ASSERT_EQ(tree.size(), 1u);
  ASSERT_EQ(tree[0].children.size(), 2u);
  EXPECT_EQ(tree[0].children[0].name, "README");
  EXPECT_EQ(tree[0].children[0].language, "text");
  EXPECT_EQ(tree[0].children[1].language, "cpp");
}

// Tenths round half up and a zero tenth is dropped: 1049 gives 1k, 1050 gives 1.1k and 1250 gives
// 1.3k. Thousands stay the unit even for 2000000, so 999950 rounds to 1000k.
TEST(CompactCount, PlainBelowAThousandThenTenthsOfThousands) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0"},         {999, "999"},        {1000, "1k"},         {1049, "1k"},
      {1050, "1.1k"},   {1234, "1.2k"},      {1250, "1.3k"},       {1450, "1.5k"},
      {1500, "1.5k"},   {12345, "12.3k"},    {999949, "999.9k"},   {999950, "1000k"},
      {2000000, "2000k"},
  };
  for (auto [n, text] : cases) EXPECT_EQ(compactCount(n), text) << n;
}

}  // namespace
}  // namespace quillow
