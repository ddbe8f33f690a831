// SPDX-License-Identifier: GPL-3.0-or-later
#include "preference_store.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>

#include "sqlite_handle.hpp"
#include "text/json_reading.hpp"

namespace quillow::storage {

namespace fs = std::filesystem;

namespace {

// Keeps preferences by key in a JSON document in the data folder or, when that folder cannot be
// used, in an SQLite table in a fallback folder. The public methods post tasks to a worker, and
// State, which owns the document and the database, is used only there. The first task that needs
// storage picks the backend, which then stays for the life of the object. With the file backend,
// reads come from memory and each set rewrites the whole document.
constexpr const char* kPrefsFile = "prefs.json";

// Compact output; invalid UTF-8 is replaced with U+FFFD, where the library's default would throw.
std::string dumpJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// One member per line, so a person can read and edit the file.
std::string renderDocument(const Json& doc) {
  if (doc.empty()) return "{}\n";
  std::string out = "{\n";
  bool first = true;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    // The separator goes in front of each member but the first, so no trailing comma makes the
    // document invalid.
    if (!first) out += ",\n";
    first = false;
    out += "  ";
    // Passing the key through Json adds the quotes and escapes: a"b becomes "a\"b".
    out += dumpJson(Json(it.key()));
    out += ": ";
    out += dumpJson(it.value());
  }
  out += "\n}\n";
  return out;
}

bool writeAll(int fd, const std::string& text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    // A write may take only part of the text: if 60 of 100 bytes go out, the pointer moves on by
    // 60 and the loop tries the remaining 40.
    const ssize_t n = ::write(fd, p, left);
    // Interrupted by a signal before anything was written, so the same bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// A rename survives a power loss only once the folder itself is synced. Failure is ignored, as the
// new document is already in place by then.
void syncFolder(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Creates an empty temporary file next to `target`; -1 when the folder does not allow it.
int makeTempBeside(const fs::path& target, std::string& tempPath) {
  tempPath = target.string() + ".tmp-XXXXXX";
  // mkostemp() overwrites the X characters in place, so `tempPath` then holds the real name. Being
  // in the target's folder keeps the later rename within one file system.
  return ::mkostemp(tempPath.data(), O_CLOEXEC);
}

// Temporary file, fsync, rename over the old document: a crash leaves the old or the new one.
bool replaceAtomically(const fs::path& target, const std::string& text) {
  std::string temp;
  const int fd = makeTempBeside(target, temp);
  if (fd < 0) return false;
  // The data must reach the disk before the rename; otherwise a crash could leave the final name
  // on an incomplete file.
  const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
  // Closed in a statement of its own, so the descriptor is released even when writing failed.
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  syncFolder(target.parent_path());
  return true;
}

std::optional<std::string> readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file sets a failure flag on `text` only, so it comes back as "" and not as a read
  // error.
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

// prefs.json.damaged-20261215-031500, with -2, -3 … when that name is taken.
fs::path damagedName(const fs::path& file) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = file.string() + ".damaged-" + stamp;
  fs::path candidate = base;
  // Looks for a free name because a rename would silently replace an existing file.
  for (int n = 2; fs::exists(candidate); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

}  // namespace

// An empty variable counts as unset. With XDG_STATE_HOME=/s the result is /s/quillow; an empty
// path means that there is no fallback folder.
fs::path defaultFallbackDir() {
  if (const char* own = std::getenv("QUILLOW_STATE_DIR"); own && *own) return fs::path(own);
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state) return fs::path(state) / "quillow";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/state/quillow";
  return {};
}

// Used on the worker thread only.
class PreferenceStore::State {
 public:
  State(fs::path dataDir, fs::path fallbackDir) : dataDir_(std::move(dataDir)), fallbackDir_(std::move(fallbackDir)) {}

  Backend ensureOpen() {
    // The comma expression opens the fallback and then yields Fallback, even if that opening
    // failed; the choice is not tried again.
    if (!backend_) backend_ = openFile() ? Backend::File : (openFallback(), Backend::Fallback);
    return *backend_;
  }

  void set(const std::string& key, const Json& value) {
    if (ensureOpen() == Backend::File) {
      // Memory is updated first, so after a failed write the new value is still what get()
      // returns, and the next successful write includes it.
      doc_[key] = value;
      replaceAtomically(dataDir_ / kPrefsFile, renderDocument(doc_));  // a failed write keeps the old file
      return;
    }
    Statement put(fallback_.get(), "INSERT OR REPLACE INTO entries(name, value) VALUES(?1, ?2)");
    if (put.bind(1, kFallbackPrefix + key) && put.bind(2, dumpJson(value))) put.step();
  }

  Json get(const std::string& key) {
    if (ensureOpen() == Backend::File) {
      auto it = doc_.find(key);
      // A missing key and a stored null look the same to the caller.
      return it == doc_.end() ? Json(nullptr) : *it;
    }
    Statement read(fallback_.get(), "SELECT value FROM entries WHERE name = ?1");
    if (!read.bind(1, kFallbackPrefix + key) || read.step() != SQLITE_ROW) return nullptr;
    Json value = parseJson(read.text(0));
    // Stored text that does not parse reads as null.
    return value.is_discarded() ? Json(nullptr) : value;
  }

 private:
  // The folder must exist and take new files; an existing document must be readable, and one that is
  // not a JSON object is set aside first so nothing the user had is overwritten.
  bool openFile() {
    std::error_code ec;
    fs::create_directories(dataDir_, ec);
    if (ec || !fs::is_directory(dataDir_, ec)) return false;
    const fs::path file = dataDir_ / kPrefsFile;
    std::string probe;
    // Creating a real file tests exactly what replaceAtomically() will need later.
    const int fd = makeTempBeside(file, probe);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    removeLeftoverTemps();

    doc_ = Json::object();
    // No document yet is a normal first start with an empty object. An error from the check itself
    // gives up the folder.
    if (!fs::exists(file, ec)) return !ec;
    const auto text = readFile(file);
    // An unreadable document is left untouched and the fallback takes over.
    if (!text) return false;
    Json parsed = parseJson(*text);
    if (parsed.is_object()) {
      doc_ = std::move(parsed);
      return true;
    }
    // If the damaged document cannot be moved away, the file backend is refused, since the next
    // set() would replace it.
    fs::rename(file, damagedName(file), ec);
    return !ec;
  }

  // Temporary files of writes that a crash interrupted.
  void removeLeftoverTemps() {
    // Shared by the walk and the removals. A successful increment clears an error left by
    // remove(), so one undeletable file does not end the walk.
    std::error_code ec;
    const std::string prefix = std::string(kPrefsFile) + ".tmp-";
    for (fs::directory_iterator it(dataDir_, ec), end; !ec && it != end; it.increment(ec))
      if (it->path().filename().string().starts_with(prefix)) fs::remove(it->path(), ec);
  }

  // When this fails too, reads give null and writes go nowhere.
  void openFallback() {
    if (fallbackDir_.empty()) return;
    std::error_code ec;
    fs::create_directories(fallbackDir_, ec);
    fallback_ = openSqlite(fallbackDir_ / kFallbackFile);
    // A database in which the table cannot be created is dropped at once.
    if (fallback_ && !execSql(fallback_.get(), "CREATE TABLE IF NOT EXISTS entries(name TEXT PRIMARY KEY, value TEXT)"))
      fallback_.reset();
  }

  fs::path dataDir_;
  fs::path fallbackDir_;
  // Empty until the first ensureOpen().
  std::optional<Backend> backend_;
  Json doc_ = Json::object();
  SqliteDb fallback_;
};

PreferenceStore::PreferenceStore(fs::path dataDir, fs::path fallbackDir)
    : state_(std::make_unique<State>(std::move(dataDir),
                                     fallbackDir.empty() ? defaultFallbackDir() : std::move(fallbackDir))) {}

// Defined here because destroying the unique_ptr needs the complete State type.
PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::setPreference(const std::string& key, const Json& value) {
  // Key and value are copied into the task, so the caller may drop them at once. `state` is a raw
  // pointer, so state_ has to outlive the queued tasks.
  worker_.post([state = state_.get(), key, value] { state->set(key, value); });
}

void PreferenceStore::setPreferenceMade(const std::string& key, std::function<Json()> make) {
  // `make` runs on the worker, so whatever it captures must stay alive and be usable from that
  // thread until then.
  worker_.post([state = state_.get(), key, make = std::move(make)] { state->set(key, make()); });
}

void PreferenceStore::readAll(std::vector<std::string> keys, ReadCallback callback) {
  worker_.post([state = state_.get(), keys = std::move(keys), callback = std::move(callback)] {
    Values values;
    for (const std::string& key : keys) {
      // Caught per key: one failing read becomes null, the other keys are still read and the
      // callback still runs.
      try {
        values[key] = state->get(key);
      } catch (...) {
        values[key] = nullptr;
      }
    }
    // Called on the worker thread; a receiver living elsewhere has to pass the values on to its
    // own thread.
    if (callback) callback(std::move(values));
  });
}

void PreferenceStore::flush() { worker_.flush(); }

PreferenceStore::Backend PreferenceStore::backend() {
  std::promise<Backend> chosen;
  auto future = chosen.get_future();
  // Capturing the local promise by reference works because get() blocks until the task has set it.
  // For the same reason this must not be called from the worker, for example inside a
  // ReadCallback.
  worker_.post([state = state_.get(), &chosen] { chosen.set_value(state->ensureOpen()); });
  return future.get();
}

}  // namespace quillow::storage
