// SPDX-License-Identifier: GPL-3.0-or-later
// Reads that cannot leave the root: a folder swapped for a link while reading, paths deeper than
// PATH_MAX, and names that are not UTF-8.
#include "beneath.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "project_files.hpp"
#include "temp_tree.hpp"

namespace quillow::folders {
namespace {

using testing::TempTree;
namespace fs = std::filesystem;

// Removes everything below the folder open as `fd` by descriptors (remove_all stops at PATH_MAX).
void removeBelow(int fd) {
  // On success the stream takes over `fd`, and closedir at the end closes it, so the caller must
  // not close or reuse the descriptor. Each level of recursion keeps its own folder open until its
  // children are gone, so the depth is bounded by the process's descriptor limit.
  DIR* dir = ::fdopendir(fd);
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    // Flag 0 removes files and links but fails on a folder, which then falls through to be opened,
    // emptied and removed with AT_REMOVEDIR.
    if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0) continue;
    // O_NOFOLLOW keeps the removal from descending through a link into a folder elsewhere.
    const int child = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (child >= 0) removeBelow(child);
    ::unlinkat(::dirfd(dir), entry->d_name, AT_REMOVEDIR);
  }
  ::closedir(dir);
}

TEST(ReadTree, ListsAndReadsPathsDeeperThanPathMax) {
  TempTree tree;
  // 200 levels of a 60-byte name plus a slash make 12,200 bytes, and "deep.txt" brings the path to
  // 12,208, well past the usual 4,096 of PATH_MAX. Each name alone stays under the usual 255-byte
  // limit for a single component.
  constexpr int kLevels = 200;
  const std::string name(60, 'n');
  int fd = ::open(tree.rootText().c_str(), O_RDONLY | O_DIRECTORY);
  std::string rel;
  // Descends one component at a time, relative to the folder just made, because a single call with
  // the whole path would fail with ENAMETOOLONG. Only the newest descriptor is kept open.
  for (int level = 0; level < kLevels; ++level) {
    ASSERT_EQ(::mkdirat(fd, name.c_str(), 0700), 0);
    const int child = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY);
    ::close(fd);
    fd = child;
    rel += name + "/";
  }
  const int file = ::openat(fd, "deep.txt", O_WRONLY | O_CREAT, 0600);
  ASSERT_EQ(::write(file, "deep\n", 5), 5);
  ::close(file);
  ::close(fd);
  rel += "deep.txt";
  // Guards the premise: with a shorter path the rest would pass without testing anything special.
  ASSERT_GT(rel.size(), std::size_t(PATH_MAX));

  const TreeAnswer answer = readTree(tree.rootText());
  EXPECT_EQ(answer.error, "");
  ASSERT_EQ(answer.files.size(), 1u);
  EXPECT_EQ(answer.files[0].rel, rel);
  EXPECT_EQ(answer.files[0].lines, 1) << "the file was counted";
  const FileAnswer read = readSourceFile(tree.rootText(), rel);
  EXPECT_EQ(read.error, "");
  EXPECT_EQ(read.text, U"deep\n");

  // Has to run before `tree` is destroyed, since its destructor ignores the error remove_all gives
  // on so deep a path.
  removeBelow(::open(tree.rootText().c_str(), O_RDONLY | O_DIRECTORY));
}

TEST(ReadTree, NamesThatAreNotUtf8AreShownReadableAndOpenByTheirBytes) {
  TempTree tree;
  // 0xFF and 0xFE never occur in UTF-8, so these two names get the same `rel`, and only `path`
  // tells them apart.
  tree.write("lib/bad\xFF.sh", "echo ff\n");
  tree.write("lib/bad\xFE.sh", "echo fe\n");
  tree.write("dir\xC3/ok.txt", "ok\n");
  tree.write("plain.txt", "plain\n");
  const TreeAnswer answer = readTree(tree.rootText());
  ASSERT_EQ(answer.files.size(), 4u);
  for (const ProjectFile& f : answer.files) {
    // `path` is filled only when the bytes on disk differ from `rel`; opening by the shown form
    // would otherwise look for a name that does not exist.
    const std::string& disk = f.path.empty() ? f.rel : f.path;
    EXPECT_EQ(f.path.empty(), f.rel == disk);
    const FileAnswer read = readSourceFile(tree.rootText(), disk);
    EXPECT_EQ(read.error, "") << f.rel;
    EXPECT_FALSE(read.text.empty()) << f.rel;
  }
  EXPECT_EQ(answer.files[0].rel, "dir\xEF\xBF\xBD/ok.txt");
  EXPECT_EQ(answer.files[0].path, "dir\xC3/ok.txt");
  EXPECT_EQ(answer.files[1].rel, "lib/bad\xEF\xBF\xBD.sh");
  EXPECT_EQ(answer.files[3].rel, "plain.txt");
  EXPECT_EQ(answer.files[3].path, "") << "a UTF-8 name keeps one form";
}

// A thread swaps `d` between a real folder and a link to a folder outside the root while reads
// and walks go on; bounded in time and count.
class SwappedFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    outside.write("f.txt", "OUTSIDE");
    outside.write("g.txt", "OUTSIDE");
    tree.write("real/f.txt", "inside");
    fs::create_directory_symlink(outside.root(), tree.root() / "link");
    fs::rename(tree.root() / "real", tree.root() / "d");
    swapper = std::thread([this] {
      const std::string d = (tree.root() / "d").string();
      const std::string real = (tree.root() / "real").string();
      const std::string link = (tree.root() / "link").string();
      bool isReal = true;
      // `isReal` tells what `d` is at the top of each round. When true, `d` moves to `real` and
      // `link` becomes `d`; the next round reverses it. Between the two renames `d` does not
      // exist, so a failed read is normal in these tests.
      while (!stop.load()) {
        // Out of the way and in again, so `d` is each kind in turn.
        ::rename(d.c_str(), (isReal ? real : link).c_str());
        ::rename((isReal ? link : real).c_str(), d.c_str());
        isReal = !isReal;
        swaps.fetch_add(1);
      }
    });
  }
  void TearDown() override {
    // The flag must be set before the join or the loop never ends. Joining here also stops the
    // renames before the members, and with them both folders, are destroyed.
    stop = true;
    swapper.join();
  }
  template <class Try>
  void repeat(Try&& attempt) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    for (int i = 0; i < 20000 && std::chrono::steady_clock::now() < until; ++i) attempt();
  }

  TempTree outside;
  TempTree tree;
  std::atomic<bool> stop{false};
  std::atomic<long> swaps{0};
  std::thread swapper;
};

TEST_F(SwappedFolder, ReadsNeverReturnTheOutsideFile) {
  int escapes = 0, inside = 0;
  repeat([&] {
    // An attempt that meets the link or the gap between renames adds to neither count.
    const FileAnswer answer = readSourceFile(tree.rootText(), "d/f.txt");
    escapes += answer.text == U"OUTSIDE";
    inside += answer.text == U"inside";
  });
  EXPECT_EQ(escapes, 0);
  EXPECT_GT(inside, 0) << "the real folder was read between swaps";
  // Shows that the folder really was being swapped; without it, a stalled thread would let the
  // test pass.
  EXPECT_GT(swaps.load(), 10);
}

TEST_F(SwappedFolder, TheComponentWalkNeverOpensTheOutsideFile) {
  const int rootFd = ::open(tree.rootText().c_str(), O_RDONLY | O_DIRECTORY);
  int escapes = 0;
  repeat([&] {
    const int fd = openBeneathByComponents(rootFd, "d/f.txt", O_RDONLY);
    if (fd < 0) return;
    char first = 0;
    // One byte is enough to tell the files apart: "OUTSIDE" starts with 'O', "inside" with 'i'.
    escapes += ::read(fd, &first, 1) == 1 && first == 'O';
    ::close(fd);
  });
  ::close(rootFd);
  EXPECT_EQ(escapes, 0);
}

TEST_F(SwappedFolder, WalksNeverListOrCountAnOutsideFile) {
  int escapes = 0;
  repeat([&] {
    // `g.txt` exists only outside, so its name alone proves an escape. `f.txt` exists in both
    // folders, so only its character count, 7 against 6, shows which one was read.
    for (const ProjectFile& f : readTree(tree.rootText(), 1).files)
      escapes += f.rel == "d/g.txt" || f.chars == 7;  // only the outside files hold 7 characters
  });
  EXPECT_EQ(escapes, 0);
}

TEST(OpenBeneath, RefusesLinksDotsAndEmptyComponents) {
  TempTree tree;
  tree.write("a/b.txt", "b");
  fs::create_symlink(tree.root() / "a/b.txt", tree.root() / "same.txt");
  fs::create_directory_symlink(tree.root() / "a", tree.root() / "alias");
  const int rootFd = ::open(tree.rootText().c_str(), O_RDONLY | O_DIRECTORY);
  for (const auto open : {&openBeneath, &openBeneathByComponents}) {
    const int fd = open(rootFd, "a/b.txt", O_RDONLY);
    EXPECT_GE(fd, 0);
    ::close(fd);
    // The first five would all reach `a/b.txt` through an ordinary open, so -1 means the form of
    // the path was refused, not that the file was absent. Links are refused both as the last
    // component and as a folder on the way.
    for (const char* rel : {"same.txt", "alias/b.txt", "a/../a/b.txt", "./a/b.txt", "a//b.txt", "", "/etc/passwd"})
      EXPECT_EQ(open(rootFd, rel, O_RDONLY), -1) << rel;
  }
  ::close(rootFd);
}

}  // namespace
}  // namespace quillow::folders
