// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a fuzz target asserts: a broken promise aborts, which libFuzzer reports as a finding.
#include <cstdio>
#include <cstdlib>

#define QUILLOW_FUZZ_CHECK(condition)                                                  \
  do {                                                                                 \
    if (!(condition)) {                                                                \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                    \
    }                                                                                  \
  } while (0)
