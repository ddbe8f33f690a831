// SPDX-License-Identifier: GPL-3.0-or-later
#include "project_files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <thread>

#include "beneath.hpp"
#include "codelab/file_language.hpp"
#include "text/file_text.hpp"
#include "text/unicode.hpp"

namespace quillow::folders {

namespace {

// Walks a project folder into a list of files with their line, word and character counts, and
// separately returns one file's decoded text. readTree collects the candidates by name and size on
// the calling thread, then lets several threads read and count them, and sorts the list last.
// readSourceFile checks the relative path first and then opens it from a root descriptor with
// openBeneath, as the readers do. Both load bytes through ReadBuffer, which closes the descriptor
// it is given.
constexpr std::array<std::string_view, 29> kIgnoredFolders = {
    "node_modules", ".git",   ".hg",       ".svn",        ".next",        ".nuxt",         "dist",
    "build",        "out",    "target",    "vendor",      "bin",          "obj",           ".cache",
    "coverage",     "__pycache__", ".venv", "venv",       "env",          ".idea",         ".vscode",
    ".gradle",      "Pods",   "DerivedData", "bower_components", ".pytest_cache", ".mypy_cache", ".tox",
    "site-packages"};

constexpr std::array<std::string_view, 10> kLockFiles = {
    "go.sum",       "bun.lock",      "yarn.lock",     "bun.lockb",      "Cargo.lock",
    "poetry.lock",  "Gemfile.lock",  "composer.lock", "pnpm-lock.yaml", "package-lock.json"};

constexpr std::array<std::string_view, 63> kBinaryExtensions = {
    "png",  "jpg",   "jpeg", "gif",  "bmp",  "ico",  "webp", "tiff",  "psd",   "ai",   "mp3",
    "mp4",  "wav",   "avi",  "mov",  "mkv",  "flac", "ogg",  "webm",  "zip",   "tar",  "gz",
    "bz2",  "xz",    "7z",   "rar",  "jar",  "war",  "class", "exe",  "dll",   "so",   "dylib",
    "bin",  "o",     "a",    "lib",  "node", "wasm", "pdf",  "doc",   "docx",  "xls",  "xlsx",
    "ppt",  "pptx",  "ttf",  "otf",  "woff", "woff2", "eot", "pyc",   "pyo",   "db",   "sqlite",
    "sqlite3", "dmg", "deb", "rpm",  "appimage", "iso", "img", "map"};

// The match is exact and case-sensitive: a folder named "build" is left out, one named "Build" is
// walked.
template <std::size_t N>
bool contains(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool endsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// A name as text: bytes that are not UTF-8 become U+FFFD.
std::string nameText(const char* raw) { return toUtf8(fromUtf8(raw)); }

std::string errorText(int error) { return std::strerror(error); }

// Bytes read from a file, in a buffer that grows as needed and is never zeroed first.
class ReadBuffer {
 public:
  // Points into the buffer, so the next readWhole overwrites or frees what it shows.
  std::string_view view() const { return {data_.get(), size_}; }
  // Reads a whole open file, at most kMaxFileBytes + 1 bytes; closes `fd`. 0 or an errno.
  int readWhole(int fd) {
    size_ = 0;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      const int error = S_ISREG(st.st_mode) ? errno : EINVAL;
      ::close(fd);
      return error;
    }
    // The one byte above the limit lets a caller notice an oversized file: 3,000,000 bytes are
    // read as 2,000,001. A file that grows during the read is cut at the size seen here.
    const auto want = static_cast<std::size_t>(std::min<std::int64_t>(st.st_size, kMaxFileBytes + 1));
    // The buffer only grows, so a reader going through many files allocates again only for one
    // larger than its capacity.
    if (want > capacity_) {
      data_.reset(new char[want]);
      capacity_ = want;
    }
    int error = 0;
    while (size_ < want) {
      const ssize_t n = ::read(fd, data_.get() + size_, want - size_);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) error = errno;
      // A 0 before `want` means the file shrank; that is no error, and the view holds what was
      // there.
      if (n <= 0) break;
      size_ += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return error;
  }

 private:
  std::unique_ptr<char[]> data_;
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;
};

struct Found {
  std::string path;  // the name's bytes, relative to the root
  ProjectFile file;
};

// Depth first from a folder's descriptor, each child opened below its parent without following
// links: no swapped component can lead out, and no path length limits the depth.
class Walk {
 public:
  std::vector<Found> found;

  // Takes `fd`; true once the list holds more than the limit.
  bool folder(int fd, const std::string& path, const std::string& rel) {
    // On success the stream owns `fd` and closedir closes it; on failure it is still ours to
    // close. Returning false then skips this folder and lets the walk go on.
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
      ::close(fd);
      return false;
    }
    bool full = false;
    while (!full) {
      // The end of the folder and a read error both give null, and either way the entries found so
      // far stay.
      const dirent* entry = ::readdir(dir);
      if (!entry) break;
      const std::string_view raw = entry->d_name;
      if (raw == "." || raw == "..") continue;
      struct stat st {};
      // A link is examined as itself, so it is neither folder nor regular file below. An entry
      // removed since readdir is passed over.
      if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
      const std::string name = nameText(entry->d_name);
      // Two paths grow side by side: the raw bytes, which can open the file, and the readable
      // text. For a name of "a" and the byte FF, the first keeps FF and the second has U+FFFD.
      const std::string childPath = path.empty() ? std::string(raw) : path + "/" + std::string(raw);
      const std::string childRel = rel.empty() ? name : rel + "/" + name;
      if (S_ISDIR(st.st_mode)) {
        if (isSkippedFolder(name)) continue;
        const int child = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // Each level keeps its descriptor open until its children are done, so nesting costs one
        // descriptor per level.
        if (child >= 0) full = folder(child, childPath, childRel);
      } else if (S_ISREG(st.st_mode)) {
        if (st.st_size <= kMaxFileBytes && !isSkippedFile(name)) {
          Found f;
          f.file.rel = childRel;
          f.file.name = name;
          f.file.ext = extensionOf(name);
          f.file.size = st.st_size;
          // Set only when the bytes differ from the text; an empty path means that rel itself
          // names the file.
          if (childPath != childRel) f.file.path = childPath;
          f.path = childPath;
          found.push_back(std::move(f));
        }
      }  // links, devices, pipes and sockets are never listed
      // Becomes true at the 20,001st file, and each caller up the recursion then stops too.
      // Exactly 20,000 files still count as a complete walk.
      full = full || found.size() > kMaxListedFiles;
    }
    ::closedir(dir);
    return full;
  }
};

}  // namespace

TextCounts countText(std::string_view s) {
  TextCounts c;
  bool inWord = false;
  const std::size_t n = s.size();
  const FileEncoding encoding = fileEncoding(s);
  for (std::size_t i = 0; i < n;) {
    const auto b = static_cast<unsigned char>(s[i]);
    char32_t cp;
    if (b < 0x80) {
      cp = b;
      ++i;
    } else {
      const Utf8Step step = decodeFileCharAt(s, i, encoding);
      cp = step.cp;
      i += static_cast<std::size_t>(step.length);
    }
    ++c.chars;
    if (cp == U'\n') ++c.lines;
    const bool space = cp < 0x80 ? (cp == U' ' || (cp >= 0x09 && cp <= 0x0D)) : isUnicodeWhiteSpace(cp);
    // A word is counted at its first character: "ab", two spaces, "c" and a line feed give 2
    // words, 6 characters and 1 line.
    if (!space && !inWord) ++c.words;
    inWord = !space;
  }
  // "a\nb" and "a\nb\n" both have 2 lines; empty input has none.
  if (n > 0 && s.back() != '\n') ++c.lines;
  return c;
}

bool isSkippedFolder(std::string_view name) {
  // Hidden folders are left out even when the list lacks them, with .github as the one exception.
  return contains(kIgnoredFolders, name) || (name.starts_with('.') && name != ".github");
}

bool isSkippedFile(std::string_view name) {
  if (contains(kLockFiles, name)) return true;
  if (endsWith(name, ".min.js") || endsWith(name, ".min.css")) return true;
  const auto dot = name.rfind('.');
  // Only the last extension counts, in any case: "logo.PNG" is tested as "png", "a.tar.gz" as
  // "gz". The lowered temporary lives until the whole expression is done, so the view of it stays
  // valid.
  return dot != std::string_view::npos && contains(kBinaryExtensions, std::string_view(lowerAscii(name.substr(dot + 1))));
}

std::string extensionOf(std::string_view name) {
  const auto dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot + 1));
}

TreeAnswer readTree(const std::string& root, unsigned readers) {
  TreeAnswer answer;
  const int rootFd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (rootFd < 0) {
    answer.error = "not a directory: " + root;
    return answer;
  }
  Walk walk;
  // The walk closes the descriptor it takes, while the readers still need rootFd.
  const int walkFd = ::dup(rootFd);
  if (walkFd >= 0) walk.folder(walkFd, "", "");

  // Each file is read and counted by one of the readers; a file that cannot be read keeps zeros.
  std::vector<Found>& found = walk.found;
  std::atomic<std::size_t> next{0};
  const auto read = [&] {
    ReadBuffer bytes;
    // The atomic counter gives each index to one thread, so the entries are written without a
    // lock; `found` must not change size until the threads are joined.
    for (std::size_t i = next++; i < found.size(); i = next++) {
      // Without O_NONBLOCK, a file replaced by a pipe since the walk could block the open;
      // readWhole then turns the pipe down.
      const int fd = openBeneath(rootFd, found[i].path, O_RDONLY | O_NONBLOCK);
      if (fd < 0 || bytes.readWhole(fd) != 0) continue;
      const TextCounts counts = countText(bytes.view());
      found[i].file.lines = counts.lines;
      found[i].file.words = counts.words;
      found[i].file.chars = counts.chars;
      found[i].file.language = detectLanguage(found[i].file.name, bytes.view());
    }
  };
  if (readers == 0) readers = std::max(2u, std::thread::hardware_concurrency());
  // One more reader for every 16 files: 10 files use 1, 40 files use 40 / 16 + 1 = 3.
  readers = std::min<unsigned>(readers, static_cast<unsigned>(found.size() / 16 + 1));
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < readers; ++t) threads.emplace_back(read);
  // The calling thread is the first reader, so a small folder starts no thread at all.
  read();
  for (std::thread& t : threads) t.join();
  ::close(rootFd);

  answer.files.reserve(found.size());
  for (Found& f : found) answer.files.push_back(std::move(f.file));
  // Names with different invalid bytes can share one rel; the stable sort leaves those in walk
  // order.
  std::stable_sort(answer.files.begin(), answer.files.end(),
                   [](const ProjectFile& a, const ProjectFile& b) { return a.rel < b.rel; });
  return answer;
}

FileAnswer readSourceFile(const std::string& root, const std::string& rel) {
  FileAnswer answer;
  // Only a plain relative path of the root's own files.
  const bool drive = rel.size() >= 2 && rel[1] == ':' &&
                     ((rel[0] >= 'A' && rel[0] <= 'Z') || (rel[0] >= 'a' && rel[0] <= 'z'));
  bool climbs = false;
  // Splits at both kinds of slash and compares whole components: "a/../b" climbs, "a/..b" does
  // not.
  for (std::size_t start = 0; start <= rel.size();) {
    const std::size_t end = std::min(rel.find_first_of("/\\", start), rel.size());
    if (rel.compare(start, end - start, "..") == 0) climbs = true;
    start = end + 1;
  }
  if (rel.empty() || rel.front() == '/' || rel.front() == '\\' || drive || climbs) {
    answer.error = "not a file inside the project: " + rel;
    return answer;
  }
  const int rootFd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (rootFd < 0) {
    answer.error = errorText(errno);
    return answer;
  }
  // Opened from the root down, following no link: nothing that is swapped meanwhile leads out.
  const int fd = openBeneath(rootFd, rel, O_RDONLY | O_NONBLOCK);
  // Saved at once, because close may change errno.
  const int openError = errno;
  ::close(rootFd);
  if (fd < 0) {
    answer.error = openError == ELOOP || openError == EINVAL ? "not a file inside the project: " + rel
                                                             : errorText(openError);
    return answer;
  }
  // Asks the open descriptor, not the path, so the answer is about the very file that gets read.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    answer.error = "not a regular file: " + rel;
    return answer;
  }
  if (st.st_size > kMaxFileBytes) {
    ::close(fd);
    answer.error = "file too large";
    return answer;
  }
  ReadBuffer bytes;
  if (const int error = bytes.readWhole(fd); error != 0) {
    answer.error = errorText(error);
    return answer;
  }
  // The file may have grown between the size check above and the one in readWhole.
  if (static_cast<std::int64_t>(bytes.view().size()) > kMaxFileBytes) {
    answer.error = "file too large";
    return answer;
  }
  answer.text = decodeFileText(bytes.view());
  return answer;
}

}  // namespace quillow::folders
