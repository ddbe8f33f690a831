#include "folder_host.hpp"

#include <memory>

#include "core_services.hpp"
#include "project_files.hpp"
#include "section_host.hpp"
#include "store/app_store.hpp"

namespace quillow {

FolderHost::FolderHost(std::unique_ptr<Timer> timer)
    : collect_(timer ? std::move(timer) : std::make_unique<QtTimer>()),
      watchers_([this](const std::string& root) {
        // On the watcher's thread; queued events die with this object.
        QMetaObject::invokeMethod(this, [this, root] { changed(root); }, Qt::QueuedConnection);
      }) {}

FolderHost::~FolderHost() = default;

void FolderHost::attach(AppStore* store, QObject* receiver) {
  store_ = store;
  receiver_ = receiver;
}

void FolderHost::readTree(const std::string& root, TreeCallback done) {
  worker_.post([root, done = std::move(done), receiver = receiver_] {
    auto answer = std::make_shared<folders::TreeAnswer>(folders::readTree(root));
    CoreServices::postTo(receiver, [done, answer] {
      done(answer->error.empty() ? std::optional(std::move(answer->files)) : std::nullopt);
    });
  });
}

void FolderHost::readSourceFile(const std::string& root, const std::string& rel, FilePrepare prepare,
                                FileCallback done) {
  worker_.post([root, rel, prepare = std::move(prepare), done = std::move(done), receiver = receiver_] {
    folders::FileAnswer answer = folders::readSourceFile(root, rel);
    auto text = std::make_shared<std::u32string>(
        prepare(answer.error.empty() ? std::optional(std::move(answer.text)) : std::nullopt));
    CoreServices::postTo(receiver, [done, text] { done(std::move(*text)); });
  });
}

// A watch adds one inotify watch per folder, which takes a while on a large tree.
void FolderHost::watch(const std::string& root) {
  worker_.post([this, root] { watchers_.watch(root); });
}

void FolderHost::unwatch(const std::string& root) {
  worker_.post([this, root] { watchers_.unwatch(root); });
}

void FolderHost::changed(const std::string& root) {
  changedRoots_.insert(root);
  if (collecting_) return;  // the first change of a burst starts the wait, the others join it
  collecting_ = true;
  collect_->start(kCollectMs, [this] { refreshChanged(); });
}

void FolderHost::refreshChanged() {
  collecting_ = false;
  const std::set<std::string> roots = std::exchange(changedRoots_, {});
  if (!store_) return;
  for (const std::string& root : roots) store_->refreshProject(root);
}

}  // namespace quillow
