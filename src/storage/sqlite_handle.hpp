// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small owners for SQLite connections and statements; errors come back as values.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

namespace quillow::storage {

// Connections and prepared statements are released by their owners' destructors. A statement is
// prepared on construction, then bound, stepped and read row by row; a failed prepare shows in
// ok(), and bind and step then return failure without calling SQLite. Closing with
// sqlite3_close_v2 tolerates statements that outlive their connection.
struct SqliteCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;

// Null when the file cannot be opened (or created).
SqliteDb openSqlite(const std::filesystem::path& file);
bool execSql(sqlite3* db, const char* sql);

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  sqlite3_stmt* get() const { return stmt_; }

  // Parameter indexes start at 1, while the column readers below count from 0.
  bool bind(int index, std::int64_t value) { return ok() && sqlite3_bind_int64(stmt_, index, value) == SQLITE_OK; }
  bool bind(int index, double value) { return ok() && sqlite3_bind_double(stmt_, index, value) == SQLITE_OK; }
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's buffer may go once this returns.
  bool bind(int index, std::string_view text) {
    return ok() && sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
                       SQLITE_OK;
  }
  bool bindBlob(int index, const void* data, std::size_t size) {
    return ok() && sqlite3_bind_blob(stmt_, index, data, static_cast<int>(size), SQLITE_TRANSIENT) == SQLITE_OK;
  }
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int step() { return ok() ? sqlite3_step(stmt_) : SQLITE_MISUSE; }

  // The column readers do not check ok(); call them only after step() returned SQLITE_ROW.
  std::int64_t int64(int column) const { return sqlite3_column_int64(stmt_, column); }
  double real(int column) const { return sqlite3_column_double(stmt_, column); }
  // The view points into SQLite's memory and ends with the next step() or the destructor; copy it
  // to keep it.
  std::string_view text(int column) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // The size is asked for after the text, so it counts the UTF-8 bytes. SQL NULL gives an empty
    // view.
    return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string_view{};
  }
  std::string_view blob(int column) const {
    const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
    return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string_view{};
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace quillow::storage
