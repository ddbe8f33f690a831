// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_watcher.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>
#include <unordered_map>

namespace quillow::folders {

namespace {

// Watches folder trees and calls a handler with the root's path when something under it changes.
// Each root has its own watcher and thread, which waits on inotify or, when inotify cannot be set
// up or runs out of watches, compares fingerprints of the tree at an interval. The inotify
// descriptor and folder map are filled before the thread starts and belong to it until it is
// joined, so they need no lock. The set of watchers is guarded by a mutex. Handlers run on the
// watcher's thread.
constexpr std::uint32_t kEvents = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                  IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW;

// Calls `visit` for `dir` and every folder under it (links not followed); stops when it returns false.
template <typename Visit>
bool eachFolder(const std::string& dir, Visit&& visit) {
  if (!visit(dir)) return false;
  DIR* d = ::opendir(dir.c_str());
  // A folder that cannot be opened still counts as visited, and the walk goes on with its
  // siblings.
  if (!d) return true;
  bool go = true;
  while (go) {
    const dirent* e = ::readdir(d);
    if (!e) break;
    const std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    bool isDir = e->d_type == DT_DIR;
    // Some file systems do not report the entry type, so it is looked up, without following a
    // link.
    if (e->d_type == DT_UNKNOWN) {
      struct stat st {};
      isDir = ::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
    }
    // A false result from below ends the loop at every level above. Each level keeps its directory
    // open meanwhile, so depth costs descriptors.
    if (isDir) go = eachFolder(dir + "/" + std::string(name), visit);
  }
  ::closedir(d);
  return go;
}

// A fingerprint of every entry's name, kind, size and modification time under `dir`.
std::uint64_t treeFingerprint(const std::string& dir) {
  std::uint64_t hash = 1469598103934665603ull;
  // Bytes are mixed in sequence, so the result also depends on the order in which entries are
  // read.
  const auto mix = [&hash](const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
  };
  eachFolder(dir, [&](const std::string& folder) {
    DIR* d = ::opendir(folder.c_str());
    if (!d) return true;
    while (const dirent* e = ::readdir(d)) {
      // Not the folder itself or its parent: a parent outside the root changes on its own.
      if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
      struct stat st {};
      // An entry that vanished since it was listed is left out, which itself changes the
      // fingerprint.
      if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
      // The folder's path is mixed in too, so moving a file to another folder counts as a change.
      mix(folder.data(), folder.size());
      mix(e->d_name, std::strlen(e->d_name));
      mix(&st.st_mode, sizeof st.st_mode);
      mix(&st.st_size, sizeof st.st_size);
      mix(&st.st_mtim, sizeof st.st_mtim);
    }
    ::closedir(d);
    return true;
  });
  return hash;
}

}  // namespace

// One root's watcher. It must not be destroyed on its own thread, as the destructor joins that
// thread.
class FolderWatcher {
 public:
  FolderWatcher(std::string root, ProjectWatchers::Handler onChange, std::chrono::milliseconds pollInterval,
                int watchLimit)
      : root_(std::move(root)), onChange_(std::move(onChange)), pollInterval_(pollInterval), watchLimit_(watchLimit) {}

  ~FolderWatcher() {
    // The order matters: signal, join, then close, so that the thread does not use a closed
    // descriptor. Neither loop reads the eventfd, so it stays readable and the stop is noticed
    // even if the thread has just changed from inotify to polling.
    if (stopFd_ >= 0) {
      const std::uint64_t one = 1;
      [[maybe_unused]] const ssize_t n = ::write(stopFd_, &one, sizeof one);
    }
    if (thread_.joinable()) thread_.join();
    if (inotifyFd_ >= 0) ::close(inotifyFd_);
    if (stopFd_ >= 0) ::close(stopFd_);
  }

  // Returns an empty string on success, otherwise the error text. The errors come before any
  // thread exists, and the destructor closes what was opened.
  std::string start() {
    struct stat st {};
    if (::stat(root_.c_str(), &st) != 0) return std::strerror(errno);
    if (!S_ISDIR(st.st_mode)) return "not a directory: " + root_;
    stopFd_ = ::eventfd(0, EFD_CLOEXEC);
    if (stopFd_ < 0) return std::strerror(errno);
    // Non-blocking, because notifyLoop reads until the queue is empty; a blocking read would hang
    // there and miss the stop signal.
    inotifyFd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotifyFd_ < 0 || !addTree(root_)) {
      // Out of inotify instances or watches: poll instead.
      if (inotifyFd_ >= 0) ::close(inotifyFd_);
      inotifyFd_ = -1;
      folders_.clear();
      polling_ = true;
      // Taken before this returns, so that a change right after the watch started is seen.
      thread_ = std::thread([this, first = treeFingerprint(root_)] { pollLoop(first); });
      return {};
    }
    thread_ = std::thread([this] { notifyLoop(); });
    return {};
  }

  bool polling() const { return polling_; }

 private:
  // Watches `dir` and every folder under it; false once the watch limit is reached.
  bool addTree(const std::string& dir) {
    bool limited = false;
    eachFolder(dir, [&](const std::string& folder) {
      // A limit of 0 or less means no limit here, leaving only the system's own.
      if (watchLimit_ > 0 && static_cast<int>(folders_.size()) >= watchLimit_) {
        limited = true;
        return false;
      }
      const int wd = ::inotify_add_watch(inotifyFd_, folder.c_str(), kEvents);
      if (wd < 0) {
        // ENOSPC is how inotify reports that the user's watch limit is reached.
        limited = errno == ENOSPC || errno == ENOMEM;
        return !limited;  // a folder that vanished or cannot be read is left out
      }
      // inotify returns the same descriptor for a folder already watched, so after a move inside
      // the tree this replaces the old path with the new one.
      folders_[wd] = folder;
      return true;
    });
    return !limited;
  }

  void notifyLoop() {
    // Aligned so that events can be read in place.
    alignas(struct inotify_event) char buffer[16 * 1024];
    pollfd fds[2] = {{inotifyFd_, POLLIN, 0}, {stopFd_, POLLIN, 0}};
    for (;;) {
      if (::poll(fds, 2, -1) < 0) {
        if (errno == EINTR) continue;
        return;
      }
      // Checked before reading, so changes still queued at a stop are not reported.
      if (fds[1].revents) return;
      bool changed = false;
      bool overLimit = false;
      // The queue is drained first, so a burst of events leads to a single handler call.
      for (;;) {
        const ssize_t n = ::read(inotifyFd_, buffer, sizeof buffer);
        if (n <= 0) break;
        for (const char* p = buffer; p < buffer + n;) {
          const auto* ev = reinterpret_cast<const inotify_event*>(p);
          // Events vary in length: the fixed header is followed by len bytes of name.
          p += sizeof(inotify_event) + ev->len;
          // The kernel sends this once a watch is gone, for example after its folder was deleted.
          // It only drops the map entry and does not count as a change.
          if (ev->mask & IN_IGNORED) {
            folders_.erase(ev->wd);
            continue;
          }
          changed = true;
          // A new or moved-in folder is watched with everything under it.
          if ((ev->mask & IN_ISDIR) && (ev->mask & (IN_CREATE | IN_MOVED_TO)) && ev->len > 0) {
            // The event carries just the entry's name, so the full path is built from the watched
            // folder's.
            const auto it = folders_.find(ev->wd);
            if (it != folders_.end() && !addTree(it->second + "/" + ev->name)) overLimit = true;
          }
        }
      }
      if (changed) onChange_(root_);
      if (overLimit) {
        ::close(inotifyFd_);
        // Reset so that the destructor does not close the same number again.
        inotifyFd_ = -1;
        folders_.clear();
        polling_ = true;
        // Polling continues on this same thread, so there is still one thread to join.
        return pollLoop(treeFingerprint(root_));
      }
    }
  }

  void pollLoop(std::uint64_t last) {
    pollfd stop = {stopFd_, POLLIN, 0};
    for (;;) {
      // The wait doubles as the sleep between comparisons, so a stop ends it at once. An
      // interrupting signal merely brings the next comparison forward.
      const int ready = ::poll(&stop, 1, static_cast<int>(pollInterval_.count()));
      if (ready > 0) return;
      if (ready < 0 && errno != EINTR) return;
      const std::uint64_t now = treeFingerprint(root_);
      // However many changes fall within one interval, the handler is called once.
      if (now != last) onChange_(root_);
      last = now;
    }
  }

  std::string root_;
  ProjectWatchers::Handler onChange_;
  std::chrono::milliseconds pollInterval_;
  int watchLimit_;
  int inotifyFd_ = -1;
  int stopFd_ = -1;
  // Atomic because the thread may set it while another thread asks through polling().
  std::atomic<bool> polling_{false};
  std::unordered_map<int, std::string> folders_;  // watch descriptor → folder; the thread's own
  std::thread thread_;
};

ProjectWatchers::ProjectWatchers(Handler onChange, std::chrono::milliseconds pollInterval)
    : onChange_(std::move(onChange)), pollInterval_(pollInterval) {}

// Defined here, where FolderWatcher is complete, as deleting one through unique_ptr requires.
ProjectWatchers::~ProjectWatchers() = default;

std::string ProjectWatchers::watch(const std::string& root) {
  std::lock_guard lock(mutex_);
  // Watching a root again succeeds without being counted, so one unwatch ends it.
  if (watchers_.count(root)) return {};
  auto watcher = std::make_unique<FolderWatcher>(root, onChange_, pollInterval_, watchLimit_);
  // A watcher that fails to start is discarded, so the same root can be tried again.
  if (std::string error = watcher->start(); !error.empty()) return error;
  watchers_.emplace(root, std::move(watcher));
  return {};
}

void ProjectWatchers::unwatch(const std::string& root) {
  // Declared outside the locked block so that it is destroyed after the lock is released.
  // Otherwise a handler waiting for this mutex, say in polling, would never finish, and neither
  // would the join.
  std::unique_ptr<FolderWatcher> stopped;
  {
    std::lock_guard lock(mutex_);
    const auto it = watchers_.find(root);
    if (it == watchers_.end()) return;
    stopped = std::move(it->second);
    watchers_.erase(it);
  }
  // Joined outside the lock: its thread may be inside the handler.
}

bool ProjectWatchers::polling(const std::string& root) {
  std::lock_guard lock(mutex_);
  const auto it = watchers_.find(root);
  // Also false for a root that is not watched.
  return it != watchers_.end() && it->second->polling();
}

}  // namespace quillow::folders
