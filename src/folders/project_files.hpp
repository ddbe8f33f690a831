// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A project folder read from disk: the typeable files under a root with their counts, and one
// file's text. Plain C++ on POSIX calls; safe to call from any thread.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/store_types.hpp"

namespace quillow::folders {

// Larger files are never listed or read (decimal: 2 MB, not 2 MiB).
inline constexpr std::int64_t kMaxFileBytes = 2'000'000;
// The walk stops as soon as it holds more files than this.
inline constexpr std::size_t kMaxListedFiles = 20'000;

struct TextCounts {
  int lines = 0;
  int words = 0;
  int chars = 0;
  bool operator==(const TextCounts&) const = default;
};
// Counts of a file's bytes decoded as decodeFileText reads them: line feeds plus one
// for an unterminated last line; runs of non-White_Space characters; code points.
TextCounts countText(std::string_view utf8);

// Which folders and files a walk leaves out, by name (sizes are checked separately).
bool isSkippedFolder(std::string_view name);
bool isSkippedFile(std::string_view name);
// The part of a name after its last dot, as written; "" without a dot or after a final dot.
std::string extensionOf(std::string_view name);

struct TreeAnswer {
  std::vector<ProjectFile> files;  // sorted by rel in UTF-8 byte order
  std::string error;               // empty on success
};
// Every typeable file under `root` (links are never followed), read and counted; files are
// read on `readers` threads at once.
TreeAnswer readTree(const std::string& root, unsigned readers = 0);

struct FileAnswer {
  std::u32string text;  // decoded, otherwise untouched
  std::string error;    // empty on success
};
// The text of `rel` under `root`. Refuses, without reading, a rel that is absolute, names a
// drive, climbs with "..", or leads out of the root through a link.
FileAnswer readSourceFile(const std::string& root, const std::string& rel);

}  // namespace quillow::folders
