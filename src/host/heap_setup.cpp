// SPDX-License-Identifier: GPL-3.0-or-later
#include "heap_setup.hpp"

#include <cstdint>
#include <cstdlib>  // also tells whether this is glibc

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace quillow {

namespace {
std::uintptr_t hugeFrom = 0, hugeTo = 0;  // the range given huge pages, if any
}  // namespace

void prepareHeap() {
#if defined(__linux__) && defined(__GLIBC__)
  constexpr std::uintptr_t kMiB = std::uintptr_t(1) << 20, kHugePage = 2 * kMiB;
  mallopt(M_MMAP_THRESHOLD, 32 * kMiB);
  mallopt(M_TOP_PAD, 32 * kMiB);
  const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
  // A block larger than the heap's free top makes it take its first 32 MiB step now; freeing it
  // keeps the step (the top is trimmed only past the pad).
  void* volatile step = std::malloc(kMiB);
  std::free(step);
  const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t from = (before + kHugePage - 1) & ~(kHugePage - 1);
  if (after > from && madvise(reinterpret_cast<void*>(from), after - from, MADV_HUGEPAGE) == 0) {
    hugeFrom = from;
    hugeTo = after;
  }
#endif
}

void settleHeap() {
#if defined(__linux__) && defined(__GLIBC__)
  if (hugeTo > hugeFrom) madvise(reinterpret_cast<void*>(hugeFrom), hugeTo - hugeFrom, MADV_NOHUGEPAGE);
  hugeFrom = hugeTo = 0;
#endif
}

}  // namespace quillow
