#pragma once
// The project folders as the store reaches them: listing and reading on a worker thread, answers
// handed back on the window's thread in request order, and the watchers' change reports gathered
// for 350 ms into one refresh per project.
#include <QObject>
#include <QPointer>
#include <memory>
#include <set>

#include "folder_watcher.hpp"
#include "ports/services.hpp"
#include "ports/timer.hpp"
#include "serial_worker.hpp"

namespace quillow {

class AppStore;

class FolderHost final : public QObject, public ProjectFolders {
 public:
  static constexpr int kCollectMs = 350;

  // The gathering waits on `timer` (tests hand in one they fire themselves), else on a Qt timer.
  explicit FolderHost(std::unique_ptr<Timer> timer = nullptr);
  ~FolderHost() override;
  // Answers go to `receiver`'s thread unless it is gone; changes refresh `store`'s projects.
  void attach(AppStore* store, QObject* receiver);

  void readTree(const std::string& root, TreeCallback done) override;
  void readSourceFile(const std::string& root, const std::string& rel, FilePrepare prepare,
                      FileCallback done) override;
  void watch(const std::string& root) override;
  void unwatch(const std::string& root) override;

 private:
  void changed(const std::string& root);
  void refreshChanged();

  AppStore* store_ = nullptr;
  QPointer<QObject> receiver_;
  std::set<std::string> changedRoots_;
  std::unique_ptr<Timer> collect_;
  bool collecting_ = false;
  // The worker's last tasks may start watchers: it stops first.
  folders::ProjectWatchers watchers_;
  storage::SerialWorker worker_;
};

}  // namespace quillow
