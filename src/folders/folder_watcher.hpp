// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recursive watches of project roots: a change anywhere under a root (creation, modification,
// removal, renaming, attributes; ignored and hidden folders included) calls the handler with the
// root string, on the watcher's own thread. inotify; where the system's watch limit runs out, a
// poll of the tree's file times and sizes every 30 s.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace quillow::folders {

class FolderWatcher;

class ProjectWatchers {
 public:
  using Handler = std::function<void(const std::string& root)>;
  explicit ProjectWatchers(Handler onChange, std::chrono::milliseconds pollInterval = std::chrono::seconds(30));
  ~ProjectWatchers();
  ProjectWatchers(const ProjectWatchers&) = delete;
  ProjectWatchers& operator=(const ProjectWatchers&) = delete;

  // Starts watching `root` (a second call for the same string keeps the running watcher);
  // "" on success, else why it cannot be watched.
  std::string watch(const std::string& root);
  // Stops the watcher of `root`, if any; no call of the handler for it follows.
  void unwatch(const std::string& root);
  // Whether `root` is watched by polling (the watch limit ran out).
  bool polling(const std::string& root);
  // Tests: pretend the system allows only this many inotify watches per root (0: no limit).
  void limitWatchesForTesting(int limit) { watchLimit_ = limit; }

 private:
  Handler onChange_;
  std::chrono::milliseconds pollInterval_;
  int watchLimit_ = 0;
  std::mutex mutex_;
  std::map<std::string, std::unique_ptr<FolderWatcher>> watchers_;
};

}  // namespace quillow::folders
