// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a file or folder below a root's descriptor so that no link, and no component swapped
// for a link meanwhile, can lead outside the root; paths of any length.
#include <string_view>

namespace quillow::folders {

// Opens `rel` (components joined by '/', none empty, "." or "..") below the folder open as
// `rootFd`, following no link at any component. `flags` are open(2) flags for the last component
// (O_NOFOLLOW and O_CLOEXEC are added). Uses openat2 with RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS
// where the kernel has it, otherwise one openat per component. Returns the descriptor, or -1 with
// errno set.
int openBeneath(int rootFd, std::string_view rel, int flags);

// The same walk done one openat per component, never with openat2 (what older kernels get).
int openBeneathByComponents(int rootFd, std::string_view rel, int flags);

}  // namespace quillow::folders
