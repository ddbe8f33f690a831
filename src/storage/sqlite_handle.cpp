// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlite_handle.hpp"

namespace quillow::storage {

// Connections open without SQLite's own mutex, so two threads must not use one at once, and calls
// on a locked database retry for up to 2 seconds before failing.
SqliteDb openSqlite(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
  SqliteDb db(raw);  // closes a handle that failed to open, too
  if (rc != SQLITE_OK) return nullptr;
  sqlite3_busy_timeout(db.get(), 2000);
  return db;
}

bool execSql(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

Statement::Statement(sqlite3* db, std::string_view sql) {
  // Passing the length means sql needs no terminating zero. Failure leaves stmt_ null.
  if (!db || sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

}  // namespace quillow::storage
