// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The preference document: one JSON object in prefs.json, written atomically on a worker thread,
// with a per-user key-value store to fall back on when that file cannot be used.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "serial_worker.hpp"
#include "ports/services.hpp"
#include "text/json.hpp"

namespace quillow::storage {

// $QUILLOW_STATE_DIR when set (test runs point it at their own folder, as they do the data folder),
// else $XDG_STATE_HOME/quillow, else $HOME/.local/state/quillow; empty when none is set.
std::filesystem::path defaultFallbackDir();

// File name of the fallback store inside its folder, and the prefix of its entry names.
inline constexpr const char* kFallbackFile = "prefs-fallback.sqlite";
inline constexpr const char* kFallbackPrefix = "quillow:";

class PreferenceStore final : public PreferenceWriter {
 public:
  enum class Backend { File, Fallback };
  using Values = std::map<std::string, Json>;
  using ReadCallback = std::function<void(Values)>;

  // prefs.json lives in dataDir; fallbackDir holds the fallback store (defaultFallbackDir() when empty).
  // Nothing is touched until the first operation, which chooses the backend for the store's lifetime.
  explicit PreferenceStore(std::filesystem::path dataDir, std::filesystem::path fallbackDir = {});
  ~PreferenceStore() override;  // finishes queued writes
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // Queued; never blocks and never reports failure. A null value clears the key.
  void setPreference(const std::string& key, const Json& value) override;
  // `make` runs on the worker, in order with the other writes.
  void setPreferenceMade(const std::string& key, std::function<Json()> make) override;
  // Calls back on the store's thread, after every write issued before, with each key's value
  // (null when absent, null or unreadable).
  void readAll(std::vector<std::string> keys, ReadCallback callback);
  // Waits until all queued work is done.
  void flush();
  // Waits for the backend choice (made by the first operation, or by this call). Not from a callback.
  Backend backend();

 private:
  class State;
  std::unique_ptr<State> state_;
  SerialWorker worker_;  // declared last: it stops before the state it works on goes away
};

}  // namespace quillow::storage
