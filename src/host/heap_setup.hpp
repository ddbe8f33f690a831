// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quillow {

// Sets the process heap up so that start-up takes fewer page faults: blocks below 32 MiB (the
// window's backing store, painted items' images) come from the heap rather than a fresh mapping
// each, the heap grows 32 MiB at a time, and its first 32 MiB may be backed by transparent huge
// pages (one fault per 2 MiB instead of one per 4 KiB). Linux with glibc only; elsewhere nothing.
// Call first thing in main, before any thread starts.
void prepareHeap();
// Once the window is up: what the heap has not touched yet of that step takes ordinary pages
// again, so that later growth never waits for the kernel to assemble a huge page (the huge pages
// in use stay).
void settleHeap();

}  // namespace quillow
