// SPDX-License-Identifier: GPL-3.0-or-later
#include "beneath.hpp"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstdint>
#include <cerrno>
#include <string>

namespace quillow::folders {

namespace {

// Opens a path below a root descriptor without following links, either in one openat2 call or by
// walking one component at a time. Both ways reject empty, "." and ".." components with EINVAL
// before using them. This flag is shared by the whole process and only goes from true to false, so
// after the kernel has once turned out to lack the call, later opens go straight to the walk.
std::atomic<bool> kernelHasOpenat2{true};

bool isPlainComponent(std::string_view name) { return !name.empty() && name != "." && name != ".."; }

}  // namespace

int openBeneathByComponents(int rootFd, std::string_view rel, int flags) {
  int dirFd = rootFd;
  std::string name;
  for (std::size_t start = 0;;) {
    const std::size_t slash = rel.find('/', start);
    name.assign(rel.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    // An empty rel, a leading or trailing slash and a doubled slash all produce an empty component
    // and end here.
    if (!isPlainComponent(name)) {
      if (dirFd != rootFd) ::close(dirFd);
      errno = EINVAL;
      return -1;
    }
    const bool last = slash == std::string_view::npos;
    // Each component is opened relative to the descriptor of the folder before it, so renaming a
    // parent meanwhile cannot redirect the rest of the walk.
    const int fd = ::openat(dirFd, name.c_str(),
                            last ? flags | O_NOFOLLOW | O_CLOEXEC : O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // Saved because close may overwrite errno.
    const int error = errno;
    // Intermediate folders are closed as soon as the next one is open; rootFd belongs to the
    // caller and stays open.
    if (dirFd != rootFd) ::close(dirFd);
    if (fd < 0 || last) {
      errno = error;
      return fd;
    }
    dirFd = fd;
    start = slash + 1;
  }
}

int openBeneath(int rootFd, std::string_view rel, int flags) {
  // The kernel takes no path string of PATH_MAX bytes or more, terminator included; longer ones
  // are walked by component.
  if (kernelHasOpenat2.load(std::memory_order_relaxed) && rel.size() < PATH_MAX) {
    // Components are checked here too: openat2 would accept "." and resolve ".." beneath.
    for (std::size_t start = 0;;) {
      const std::size_t slash = rel.find('/', start);
      if (!isPlainComponent(rel.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start))) {
        errno = EINVAL;
        return -1;
      }
      if (slash == std::string_view::npos) break;
      start = slash + 1;
    }
    const std::string path(rel);
    open_how how{};
    how.flags = static_cast<std::uint64_t>(flags | O_NOFOLLOW | O_CLOEXEC);
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    // If all four attempts end in EAGAIN, the walk below takes over.
    for (int attempt = 0; attempt < 4; ++attempt) {
      const long fd = ::syscall(SYS_openat2, rootFd, path.c_str(), &how, sizeof how);
      if (fd >= 0) return static_cast<int>(fd);
      if (errno == ENOSYS || errno == E2BIG) {
        // No openat2 in this kernel: the per-component walk from now on.
        kernelHasOpenat2.store(false, std::memory_order_relaxed);
        break;
      }
      if (errno == EPERM) break;          // a system-call filter may refuse it: walk this once
      if (errno == EXDEV) errno = ELOOP;  // the path would leave the root
      if (errno != EAGAIN) return -1;     // EAGAIN: a rename raced the lookup; try again
    }
  }
  return openBeneathByComponents(rootFd, rel, flags);
}

}  // namespace quillow::folders
