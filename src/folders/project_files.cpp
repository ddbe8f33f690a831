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
#include <filesystem>
#include <thread>

#include "codelab/languages.hpp"
#include "text/file_text.hpp"
#include "text/unicode.hpp"

namespace quillow::folders {

namespace {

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

// Reads a whole file, at most kMaxFileBytes + 1 bytes; false when it cannot be opened or read.
bool readWhole(int dirFd, const char* path, std::string& out, int* error = nullptr) {
  const int fd = ::openat(dirFd, path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    if (error) *error = errno;
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (error) *error = S_ISREG(st.st_mode) ? errno : EINVAL;
    ::close(fd);
    return false;
  }
  out.resize(static_cast<std::size_t>(std::min<std::int64_t>(st.st_size, kMaxFileBytes + 1)));
  std::size_t got = 0;
  while (got < out.size()) {
    const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      if (error) *error = errno;
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  out.resize(got);
  ::close(fd);
  return true;
}

struct Found {
  std::string path;  // to open, relative to the root's descriptor
  ProjectFile file;
};

class Walk {
 public:
  explicit Walk(int rootFd) : rootFd_(rootFd) {}
  std::vector<Found> found;

  // Depth first; true once the list holds more than the limit.
  bool folder(const std::string& path, const std::string& rel) {
    const int fd = path.empty() ? ::dup(rootFd_) : ::openat(rootFd_, path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
      ::close(fd);
      return false;
    }
    bool full = false;
    while (!full) {
      errno = 0;
      const dirent* entry = ::readdir(dir);
      if (!entry) break;
      const std::string_view raw = entry->d_name;
      if (raw == "." || raw == "..") continue;
      struct stat st {};
      if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
      const std::string name = nameText(entry->d_name);
      const std::string childPath = path.empty() ? std::string(raw) : path + "/" + std::string(raw);
      const std::string childRel = rel.empty() ? name : rel + "/" + name;
      if (S_ISDIR(st.st_mode)) {
        if (!isSkippedFolder(name)) full = folder(childPath, childRel);
      } else if (S_ISREG(st.st_mode)) {
        if (st.st_size <= kMaxFileBytes && !isSkippedFile(name)) {
          Found f;
          f.path = childPath;
          f.file.rel = childRel;
          f.file.name = name;
          f.file.ext = extensionOf(name);
          f.file.size = st.st_size;
          found.push_back(std::move(f));
        }
      }  // links, devices, pipes and sockets are never listed
      full = full || found.size() > kMaxListedFiles;
    }
    ::closedir(dir);
    return full;
  }

 private:
  int rootFd_;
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
    if (!space && !inWord) ++c.words;
    inWord = !space;
  }
  if (n > 0 && s.back() != '\n') ++c.lines;
  return c;
}

bool isSkippedFolder(std::string_view name) {
  return contains(kIgnoredFolders, name) || (name.starts_with('.') && name != ".github");
}

bool isSkippedFile(std::string_view name) {
  if (contains(kLockFiles, name)) return true;
  if (endsWith(name, ".min.js") || endsWith(name, ".min.css")) return true;
  const auto dot = name.rfind('.');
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
  Walk walk(rootFd);
  walk.folder("", "");

  // Each file is read and counted by one of the readers; a file that cannot be read keeps zeros.
  std::vector<Found>& found = walk.found;
  std::atomic<std::size_t> next{0};
  const auto read = [&] {
    std::string bytes;
    for (std::size_t i = next++; i < found.size(); i = next++) {
      if (!readWhole(rootFd, found[i].path.c_str(), bytes)) continue;
      const TextCounts counts = countText(bytes);
      found[i].file.lines = counts.lines;
      found[i].file.words = counts.words;
      found[i].file.chars = counts.chars;
      found[i].file.language = detectLanguage(found[i].file.name, bytes);
    }
  };
  if (readers == 0) readers = std::max(2u, std::thread::hardware_concurrency());
  readers = std::min<unsigned>(readers, static_cast<unsigned>(found.size() / 16 + 1));
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < readers; ++t) threads.emplace_back(read);
  read();
  for (std::thread& t : threads) t.join();
  ::close(rootFd);

  answer.files.reserve(found.size());
  for (Found& f : found) answer.files.push_back(std::move(f.file));
  std::stable_sort(answer.files.begin(), answer.files.end(),
                   [](const ProjectFile& a, const ProjectFile& b) { return a.rel < b.rel; });
  return answer;
}

FileAnswer readSourceFile(const std::string& root, const std::string& rel) {
  namespace fs = std::filesystem;
  FileAnswer answer;
  // Only a plain relative path of the root's own files.
  const bool drive = rel.size() >= 2 && rel[1] == ':' &&
                     ((rel[0] >= 'A' && rel[0] <= 'Z') || (rel[0] >= 'a' && rel[0] <= 'z'));
  bool climbs = false;
  for (std::size_t start = 0; start <= rel.size();) {
    const std::size_t end = std::min(rel.find_first_of("/\\", start), rel.size());
    if (rel.compare(start, end - start, "..") == 0) climbs = true;
    start = end + 1;
  }
  if (rel.empty() || rel.front() == '/' || rel.front() == '\\' || drive || climbs) {
    answer.error = "not a file inside the project: " + rel;
    return answer;
  }
  std::error_code ec;
  const fs::path realRoot = fs::canonical(root, ec);
  if (ec) {
    answer.error = ec.message();
    return answer;
  }
  const fs::path realFile = fs::canonical(fs::path(root) / rel, ec);
  if (ec) {
    answer.error = ec.message();
    return answer;
  }
  // Inside the root, component by component, once every link is resolved.
  const auto [rootEnd, fileAt] = std::mismatch(realRoot.begin(), realRoot.end(), realFile.begin(), realFile.end());
  if (rootEnd != realRoot.end() || fileAt == realFile.end()) {
    answer.error = "not a file inside the project: " + rel;
    return answer;
  }
  struct stat st {};
  if (::stat(realFile.c_str(), &st) != 0) {
    answer.error = errorText(errno);
    return answer;
  }
  if (!S_ISREG(st.st_mode)) {
    answer.error = "not a regular file: " + rel;
    return answer;
  }
  if (st.st_size > kMaxFileBytes) {
    answer.error = "file too large";
    return answer;
  }
  std::string bytes;
  int error = 0;
  if (!readWhole(AT_FDCWD, realFile.c_str(), bytes, &error)) {
    answer.error = errorText(error);
    return answer;
  }
  if (static_cast<std::int64_t>(bytes.size()) > kMaxFileBytes) {
    answer.error = "file too large";
    return answer;
  }
  answer.text = decodeFileText(bytes);
  return answer;
}

}  // namespace quillow::folders
