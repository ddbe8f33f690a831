// SPDX-License-Identifier: GPL-3.0-or-later
#include "project_files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>

#include "temp_tree.hpp"
#include "text/file_text.hpp"
#include "text/unicode.hpp"

namespace quillow::folders {
namespace {

using testing::TempTree;
namespace fs = std::filesystem;

// Keeps the order of the answer, so comparing the result with a list checks the sorting as well as
// the selection.
std::vector<std::string> relsOf(const TreeAnswer& answer) {
  std::vector<std::string> rels;
  for (const ProjectFile& f : answer.files) rels.push_back(f.rel);
  return rels;
}

TEST(CountText, LinesWordsAndCharactersAsTheListShowsThem) {
  struct Case {
    std::string text;
    // In the order lines, words, characters. "one\ntwo" gives {2, 2, 7}: a last line without a
    // break still counts, while a trailing break starts no further line.
    TextCounts counts;
  };
  // Some literals are split, as in "\xA0" "b", because a hex escape takes in every hex digit that
  // follows and would swallow the b.
  const Case cases[] = {
      {"", {0, 0, 0}},
      {"\n", {1, 0, 1}},
      {"one\ntwo\n", {2, 2, 8}},
      {"one\ntwo", {2, 2, 7}},
      {"one\r\ntwo", {2, 2, 8}},           // the carriage return belongs to its line
      {"a  b\tc", {1, 3, 6}},               // two blanks and a tab
      {"\xC3\xA9", {1, 1, 1}},              // é as one code point
      {"a\xC2\xA0" "b", {1, 2, 3}},         // no-break space separates words
      {"a\xC2\x85" "b", {1, 2, 3}},         // so does next-line
      {"a\xEF\xBB\xBF" "b", {1, 1, 3}},     // a byte-order mark does not
      {"\xFF\xFE", {1, 1, 2}},              // each byte that starts nothing is one replacement character
      {"\xC3\xA9\xE2\x82", {1, 1, 2}},      // a cut-short sequence is one as a whole
      {"\xE2\x82" "A\xF0\x90\x80", {1, 1, 3}},  // ... and ends where a byte cannot continue it
      {"caf\xE9 cr\xE8me", {1, 2, 10}},     // a legacy Latin file is read as Windows-1252
      {"\xF0\x9F\x98\x80 x", {1, 2, 3}},    // a character outside the basic plane counts once
  };
  for (const Case& c : cases) EXPECT_EQ(countText(c.text), c.counts) << c.text;
}

TEST(CountText, AgreesWithTheDecoderOnRandomBytes) {
  // A fixed seed gives the same bytes on each run, so a failure can be reproduced.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 2000; ++round) {
    // Lengths run from 0 to 39, so empty input is covered too.
    std::string bytes(static_cast<std::size_t>(round % 40), '\0');
    // Every third round sets the high bit of each byte, leaving no ASCII and so many more broken
    // or cut-short sequences than plain random bytes would give.
    for (char& b : bytes) b = static_cast<char>(round % 3 == 0 ? 0x80 | byte(random) : byte(random));
    const std::u32string decoded = decodeFileText(bytes);
    const TextCounts counts = countText(bytes);
    ASSERT_EQ(counts.chars, static_cast<int>(decoded.size()));
    // Counts words independently over the decoded text: one starts at each character that is not
    // white space and follows white space or the beginning. "a  b" gives 2, as the second blank
    // changes nothing.
    int words = 0;
    bool inWord = false;
    for (char32_t c : decoded) {
      if (!isUnicodeWhiteSpace(c) && !inWord) ++words;
      inWord = !isUnicodeWhiteSpace(c);
    }
    ASSERT_EQ(counts.words, words);
  }
}

TEST(ReadTree, ListsTypeableFilesOnlyInByteOrder) {
  TempTree tree;
  // Several names come in pairs that mark a boundary: `.github` is walked but `.git` is not,
  // `Cargo.lock.txt` is listed but `yarn.lock` is not, and `app.js` is listed but `app.min.js` is
  // not. `dist` is a plain file here, and is listed.
  for (const char* rel : {"node_modules/x.js", ".git/config", ".github/workflows/ci.yml", ".vscode/settings.json",
                          ".hidden/a.txt", "build/out.txt", "site-packages/m.py", "src/main.cpp", "src-x/a",
                          "src/a", "logo.PNG", "photo.jpeg", "Makefile", ".env", ".gitignore", "notes.",
                          "yarn.lock", "app.min.js", "app.js", "style.min.css", "Zeta.txt", "alpha.txt", "dist",
                          "archive.tar.gz", "Cargo.lock.txt"})
    tree.write(rel, "x");
  // Following this link would list the files of `src` twice; following `escape` below would list a
  // file from outside the root.
  fs::create_directory_symlink(tree.root() / "src", tree.root() / "src-link");
  fs::create_symlink(tree.root() / "alpha.txt", tree.root() / "alpha-link.txt");
  TempTree outside;
  outside.write("secret.txt", "outside");
  fs::create_directory_symlink(outside.root(), tree.root() / "escape");
  ::mkfifo((tree.root() / "pipe").c_str(), 0600);

  // The pipe has no writer, so a walk that opened it for reading in blocking mode would hang here.
  const TreeAnswer answer = readTree(tree.rootText());
  ASSERT_EQ(answer.error, "");
  // Whole paths are compared by bytes, not folder by folder: '-' (0x2D) sorts before '/' (0x2F),
  // so `src-x/a` precedes `src/a`. Capitals come before small letters for the same reason.
  EXPECT_EQ(relsOf(answer), (std::vector<std::string>{".env", ".github/workflows/ci.yml", ".gitignore",
                                                      "Cargo.lock.txt", "Makefile", "Zeta.txt", "alpha.txt",
                                                      "app.js", "dist", "notes.", "src-x/a", "src/a",
                                                      "src/main.cpp"}));
}

TEST(ReadTree, RecordsNameExtensionSizeAndCounts) {
  TempTree tree;
  // The three lines take 7, 8 and 6 bytes, which makes the 21 expected below. The double blank and
  // the leading tab add characters but no words, leaving six.
  tree.write("lib/Util.Test.HPP", "int a;\nint  b;\n\tint c");
  tree.write("notes.", "");
  const TreeAnswer answer = readTree(tree.rootText());
  ASSERT_EQ(answer.files.size(), 2u);
  const ProjectFile& util = answer.files[0];
  EXPECT_EQ(util.rel, "lib/Util.Test.HPP");
  EXPECT_EQ(util.name, "Util.Test.HPP");
  // The extension keeps its case and is taken after the last dot, yet the language is still found
  // from it. A name ending in a dot has an empty extension.
  EXPECT_EQ(util.ext, "HPP");
  EXPECT_EQ(util.size, 21);
  EXPECT_EQ(util.lines, 3);
  EXPECT_EQ(util.words, 6);
  EXPECT_EQ(util.chars, 21);
  EXPECT_EQ(util.language, "cpp");
  EXPECT_EQ(answer.files[1].ext, "");
  EXPECT_EQ(answer.files[1].lines, 0);
  EXPECT_EQ(answer.files[1].language, "text");
}

TEST(ReadTree, AFileWithoutExtensionGetsTheLanguageOfItsFirstLines) {
  TempTree tree;
  tree.write("include/stacktrace", "// <stacktrace> -*- C++ -*-\n\n#ifndef _GLIBCXX_STACKTRACE\n#define _GLIBCXX_STACKTRACE 1\n");
  tree.write("tools/run", "#!/usr/bin/env python3\nprint(1)\n");
  tree.write("LICENSE", "Permission is hereby granted\n");
  const TreeAnswer answer = readTree(tree.rootText());
  ASSERT_EQ(relsOf(answer), (std::vector<std::string>{"LICENSE", "include/stacktrace", "tools/run"}));
  EXPECT_EQ(answer.files[0].language, "text");
  EXPECT_EQ(answer.files[1].language, "cpp");
  EXPECT_EQ(answer.files[2].language, "python");
}

TEST(ReadTree, SizeLimitIsTwoMillionBytes) {
  TempTree tree;
  // The limit is inclusive: a file of exactly kMaxFileBytes is listed and read, and one byte more
  // is too many. The walk leaves the larger file out without an error, whereas reading it by name
  // reports one.
  tree.write("exact.txt", std::string(kMaxFileBytes, 'a'));
  tree.write("over.txt", std::string(kMaxFileBytes + 1, 'a'));
  const TreeAnswer answer = readTree(tree.rootText());
  EXPECT_EQ(relsOf(answer), std::vector<std::string>{"exact.txt"});
  EXPECT_EQ(answer.files[0].chars, kMaxFileBytes);

  EXPECT_EQ(readSourceFile(tree.rootText(), "exact.txt").text.size(), std::size_t(kMaxFileBytes));
  const FileAnswer over = readSourceFile(tree.rootText(), "over.txt");
  EXPECT_EQ(over.error, "file too large");
  EXPECT_TRUE(over.text.empty());
}

TEST(ReadTree, StopsJustPastTwentyThousandFiles) {
  TempTree tree;
  // 25 folders of 1,000 files make 25,000, enough to pass the limit partway through the walk.
  for (int folder = 0; folder < 25; ++folder) {
    const fs::path dir = tree.root() / ("d" + std::to_string(folder));
    fs::create_directory(dir);
    for (int i = 0; i < 1000; ++i) std::ofstream(dir / ("f" + std::to_string(i) + ".txt")) << "x";
  }
  // The one extra entry lets a caller tell a list that was cut off from one that exactly fits the
  // limit.
  EXPECT_EQ(readTree(tree.rootText()).files.size(), kMaxListedFiles + 1);
}

TEST(ReadTree, RefusesWhatIsNotAFolder) {
  TempTree tree;
  const std::string file = tree.write("a.txt", "x").string();
  // A plain file and a missing path get the same message, with the root spelled as it was passed
  // in.
  for (const std::string& root : {file, tree.rootText() + "/missing"}) {
    const TreeAnswer answer = readTree(root);
    EXPECT_EQ(answer.error, "not a directory: " + root);
    EXPECT_TRUE(answer.files.empty());
  }
}

TEST(ReadSourceFile, GivesTheDecodedTextUntouched) {
  TempTree tree;
  tree.write("src/a.py", "\xEF\xBB\xBF" "def f():\r\n\treturn 1\xFF\n");
  const FileAnswer answer = readSourceFile(tree.rootText(), "src/a.py");
  EXPECT_EQ(answer.error, "");
  // The byte-order mark, the carriage return and the tab all survive, and the stray 0xFF becomes
  // U+FFFD. Nothing is normalised on the way.
  EXPECT_EQ(answer.text, U"\uFEFFdef f():\r\n\treturn 1\uFFFD\n");
}

TEST(ReadSourceFile, ReadsALegacyLatinFileAsWindows1252) {
  TempTree tree;
  // 0x93 and 0x94 are the curly quotes of Windows-1252; in Latin-1 they would be control
  // characters, so they show which of the two tables is used.
  tree.write("menu.txt", "caf\xE9 \x93" "cr\xE8me\x94\n");
  tree.write("koi8.txt", "\xF0\xD2\xC9\xD7\xC5\xD4\n");  // "Привет" in KOI8-R: not Latin
  EXPECT_EQ(readSourceFile(tree.rootText(), "menu.txt").text, U"caf\u00E9 \u201Ccr\u00E8me\u201D\n");
  // Each of the six letters becomes one replacement character, since no byte here is followed by
  // one that could continue it.
  EXPECT_EQ(readSourceFile(tree.rootText(), "koi8.txt").text, U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\n");
}

TEST(ReadSourceFile, RefusesPathsThatLeaveTheRoot) {
  TempTree outside;
  outside.write("secret.txt", "secret");
  TempTree tree;
  tree.write("inside/a.txt", "inside");
  fs::create_symlink(outside.root() / "secret.txt", tree.root() / "inside/link.txt");
  fs::create_directory_symlink(outside.root(), tree.root() / "door");
  fs::create_symlink(tree.root() / "inside/a.txt", tree.root() / "same.txt");
  const std::string secret = (outside.root() / "secret.txt").string();
  // Both temporary folders share a parent, so this path names a file that really exists and an
  // error means it was refused.
  const std::string climb = "../" + outside.root().filename().string() + "/secret.txt";

  for (const std::string& rel : {climb, "inside/../../" + outside.root().filename().string() + "/secret.txt",
                                 std::string("..\\secret.txt"), secret, std::string("C:\\secret.txt"),
                                 std::string("c:secret.txt"), std::string("inside/link.txt"),
                                 std::string("door/secret.txt"), std::string()}) {
    const FileAnswer answer = readSourceFile(tree.rootText(), rel);
    // Error and text are checked separately, so a refusal that still handed over content would
    // fail.
    EXPECT_NE(answer.error, "") << rel;
    EXPECT_TRUE(answer.text.empty()) << rel;
  }
  // No link is followed, not even one that stays inside (the walk never lists links).
  EXPECT_NE(readSourceFile(tree.rootText(), "same.txt").error, "");
  // The same root still serves an ordinary path, so the refusals above do not come from a tree
  // that cannot be read at all.
  EXPECT_EQ(readSourceFile(tree.rootText(), "inside/a.txt").text, U"inside");
}

TEST(ReadSourceFile, ReportsMissingFilesAndRefusesPipes) {
  TempTree tree;
  ::mkfifo((tree.root() / "pipe").c_str(), 0600);
  EXPECT_NE(readSourceFile(tree.rootText(), "missing.txt").error, "");
  EXPECT_NE(readSourceFile(tree.rootText(), "pipe").error, "");  // answered, not blocked on
}

}  // namespace
}  // namespace quillow::folders
