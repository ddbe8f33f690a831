// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_watcher.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <thread>

#include "temp_tree.hpp"

namespace quillow::folders {
namespace {

using namespace std::chrono_literals;
using testing::TempTree;

// Counts the handler's calls per root and lets a test wait for the next one.
class Changes {
 public:
  ProjectWatchers::Handler handler() {
    return [this](const std::string& root) {
      std::lock_guard lock(mutex_);
      ++count_[root];
      wake_.notify_all();
    };
  }
  int count(const std::string& root) {
    std::lock_guard lock(mutex_);
    return count_[root];
  }
  // Whether `root` reaches more than `seen` calls within `limit`.
  bool waitBeyond(const std::string& root, int seen, std::chrono::milliseconds limit = 3s) {
    std::unique_lock lock(mutex_);
    return wake_.wait_for(lock, limit, [&] { return count_[root] > seen; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  std::map<std::string, int> count_;
};

TEST(ProjectWatchers, ASaveAnywhereUnderTheRootIsReported) {
  TempTree tree;
  tree.write("src/deep/a.cpp", "int a;");
  tree.write(".git/HEAD", "ref");
  Changes changes;
  ProjectWatchers watchers(changes.handler());
  ASSERT_EQ(watchers.watch(tree.rootText()), "");
  EXPECT_FALSE(watchers.polling(tree.rootText()));

  tree.write("src/deep/a.cpp", "int b;");
  EXPECT_TRUE(changes.waitBeyond(tree.rootText(), 0));
  // Inside an ignored folder too.
  int seen = changes.count(tree.rootText());
  tree.write(".git/HEAD", "other");
  EXPECT_TRUE(changes.waitBeyond(tree.rootText(), seen));
  // A folder made after the watch started is watched as well.
  std::filesystem::create_directories(tree.root() / "new/inner");
  std::this_thread::sleep_for(100ms);
  seen = changes.count(tree.rootText());
  tree.write("new/inner/b.txt", "b");
  EXPECT_TRUE(changes.waitBeyond(tree.rootText(), seen));
  // Removal and renaming.
  seen = changes.count(tree.rootText());
  std::filesystem::rename(tree.root() / "new/inner/b.txt", tree.root() / "new/c.txt");
  EXPECT_TRUE(changes.waitBeyond(tree.rootText(), seen));
  seen = changes.count(tree.rootText());
  std::filesystem::remove(tree.root() / "new/c.txt");
  EXPECT_TRUE(changes.waitBeyond(tree.rootText(), seen));
}

TEST(ProjectWatchers, OneWatcherPerRootAndNothingAfterUnwatch) {
  TempTree tree;
  Changes changes;
  ProjectWatchers watchers(changes.handler());
  ASSERT_EQ(watchers.watch(tree.rootText()), "");
  ASSERT_EQ(watchers.watch(tree.rootText()), "");  // keeps the running one
  watchers.unwatch(tree.rootText());               // so one unwatch stops every report
  tree.write("a.txt", "a");
  EXPECT_FALSE(changes.waitBeyond(tree.rootText(), 0, 300ms));
  watchers.unwatch("/never/watched");
}

TEST(ProjectWatchers, RefusesARootThatIsNotAFolder) {
  TempTree tree;
  Changes changes;
  ProjectWatchers watchers(changes.handler());
  EXPECT_NE(watchers.watch(tree.rootText() + "/missing"), "");
  EXPECT_NE(watchers.watch(tree.write("a.txt", "a").string()), "");
}

TEST(ProjectWatchers, PollsWhenTheWatchLimitRunsOut) {
  TempTree tree;
  tree.write("a/b/c.txt", "c");
  Changes changes;
  ProjectWatchers watchers(changes.handler(), 50ms);
  watchers.limitWatchesForTesting(2);  // the tree has three folders
  ASSERT_EQ(watchers.watch(tree.rootText()), "");
  EXPECT_TRUE(watchers.polling(tree.rootText()));
  EXPECT_FALSE(changes.waitBeyond(tree.rootText(), 0, 200ms));  // nothing changed, nothing said
  tree.write("a/b/c.txt", "changed size");
  EXPECT_TRUE(changes.waitBeyond(tree.rootText(), 0));
}

}  // namespace
}  // namespace quillow::folders
