// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The project folders as the store reaches them: walks on one worker, at most one running and one
// pending per root (requests made meanwhile share the pending walk); files read on a worker of
// their own, so an opening never waits behind walks; the watchers' change reports gathered for
// 350 ms into one refresh per project. Answers come back on the window's thread.
#include <QObject>
#include <QPointer>
#include <map>
#include <set>
#include <vector>

#include "folder_watcher.hpp"
#include "ports/services.hpp"
#include "qt_timer.hpp"
#include "serial_worker.hpp"

namespace quillow {

class AppStore;

class FolderHost final : public QObject, public ProjectFolders {
 public:
  static constexpr int kCollectMs = 350;

  // `gather` times the gathering of change reports; without one, a Qt timer does.
  explicit FolderHost(Timer* gather = nullptr);
  ~FolderHost() override;
  // Answers go to `receiver`'s thread unless it is gone; changes refresh `store`'s projects.
  void attach(AppStore* store, QObject* receiver);

  void readTree(const std::string& root, TreeCallback done) override;
  void readSourceFile(const std::string& root, const std::string& rel, FilePrepare prepare,
                      FileCallback done) override;
  void watch(const std::string& root) override;
  void unwatch(const std::string& root) override;
  // Something under `root` changed (the watchers report here, on this object's thread): the
  // roots reported within kCollectMs of the first report are refreshed together, once each.
  void reportChange(const std::string& root);
  // How many walks have started (tests and benchmarks).
  int walksStarted() const { return walksStarted_; }

 private:
  // The walks of one root: the callbacks the running walk answers, and those that wait for the
  // next one (a walk starts after them, so it sees what they asked about).
  struct RootWalks {
    bool running = false;
    std::vector<TreeCallback> answering;
    std::vector<TreeCallback> waiting;
  };
  void startWalk(const std::string& root);
  void walkDone(const std::string& root, std::optional<std::vector<ProjectFile>> files);
  void refreshChanged();

  AppStore* store_ = nullptr;
  QPointer<QObject> receiver_;
  std::set<std::string> changedRoots_;
  QtTimer ownTimer_;
  Timer& gather_;
  bool gathering_ = false;
  std::map<std::string, RootWalks> walks_;
  int walksStarted_ = 0;
  // The workers' last tasks may start watchers: they stop first.
  folders::ProjectWatchers watchers_;
  storage::SerialWorker walker_;
  storage::SerialWorker reader_;
};

}  // namespace quillow
