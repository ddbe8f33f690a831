// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_host.hpp"

#include <memory>

#include "core_services.hpp"
#include "project_files.hpp"
#include "store/app_store.hpp"

namespace quillow {

// Passes folder reads and watch requests to the walker_ and reader_ queues and posts their results
// to the receiver. Tree requests for one root are merged, so at most one walk per root is under
// way. Changes seen by the watchers are queued to this object, gathered for kCollectMs and then
// passed to the store as refreshes. Call attach before the first read, since a job copies the
// receiver when it is posted.
FolderHost::FolderHost(Timer* gather)
    : gather_(gather ? *gather : ownTimer_),
      watchers_([this](const std::string& root) {
        // On the watcher's thread; queued events die with this object.
        QMetaObject::invokeMethod(this, [this, root] { reportChange(root); }, Qt::QueuedConnection);
      }) {}

FolderHost::~FolderHost() = default;

void FolderHost::attach(AppStore* store, QObject* receiver) {
  store_ = store;
  receiver_ = receiver;
}

void FolderHost::readTree(const std::string& root, TreeCallback done) {
  RootWalks& walks = walks_[root];
  // A request made during a walk waits for the next one, since the running walk may already have
  // passed a folder that changed. All requests waiting by then share that walk.
  walks.waiting.push_back(std::move(done));
  if (!walks.running) startWalk(root);
}

void FolderHost::startWalk(const std::string& root) {
  RootWalks& walks = walks_[root];
  walks.running = true;
  ++walksStarted_;
  walks.answering = std::exchange(walks.waiting, {});
  walker_.post([self = QPointer<FolderHost>(this), root, receiver = receiver_] {
    auto answer = std::make_shared<folders::TreeAnswer>(folders::readTree(root));
    CoreServices::postTo(receiver, [self, root, answer] {
      if (self) self->walkDone(root, answer->error.empty() ? std::optional(std::move(answer->files)) : std::nullopt);
    });
  });
}

void FolderHost::walkDone(const std::string& root, std::optional<std::vector<ProjectFile>> files) {
  RootWalks& walks = walks_[root];
  // Taken out first, because the erase below destroys `walks`. The state is settled before any
  // callback runs, so a callback may call readTree again.
  std::vector<TreeCallback> answering = std::exchange(walks.answering, {});
  walks.running = false;
  if (!walks.waiting.empty()) startWalk(root);
  else walks_.erase(root);
  for (std::size_t i = 0; i < answering.size(); ++i)
    answering[i](i + 1 == answering.size() ? std::move(files) : files);
}

void FolderHost::readSourceFile(const std::string& root, const std::string& rel, FilePrepare prepare,
                                FileCallback done) {
  reader_.post([root, rel, prepare = std::move(prepare), done = std::move(done), receiver = receiver_] {
    folders::FileAnswer answer = folders::readSourceFile(root, rel);
    auto text = std::make_shared<std::u32string>(
        prepare(answer.error.empty() ? std::optional(std::move(answer.text)) : std::nullopt));
    CoreServices::postTo(receiver, [done, text] { done(std::move(*text)); });
  });
}

// A watch adds one inotify watch per folder, which takes a while on a large tree.
void FolderHost::watch(const std::string& root) {
  walker_.post([this, root] { watchers_.watch(root); });
}

void FolderHost::unwatch(const std::string& root) {
  walker_.post([this, root] { watchers_.unwatch(root); });
}

void FolderHost::reportChange(const std::string& root) {
  changedRoots_.insert(root);
  // Later changes join the set without restarting the timer, so a steady stream of them cannot put
  // off the refresh.
  if (gathering_) return;
  gathering_ = true;
  gather_.start(kCollectMs, [this] { refreshChanged(); });
}

void FolderHost::refreshChanged() {
  gathering_ = false;
  // Emptied before refreshing, so a change reported meanwhile belongs to a new round.
  const std::set<std::string> roots = std::exchange(changedRoots_, {});
  if (!store_) return;
  for (const std::string& root : roots) store_->refreshProject(root);
}

}  // namespace quillow
