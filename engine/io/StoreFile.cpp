#include "engine/io/StoreFile.h"

#include <sqlite3.h>

namespace engine {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Null when the statement cannot be compiled.
Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

std::string textAt(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

Store::Value valueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return std::int64_t{sqlite3_column_int64(row, column)};
        case SQLITE_FLOAT:
            return sqlite3_column_double(row, column);
        default:
            return textAt(row, column);
    }
}

void bindValue(sqlite3_stmt* statement, int place, std::int64_t value) {
    sqlite3_bind_int64(statement, place, value);
}
void bindValue(sqlite3_stmt* statement, int place, double value) {
    sqlite3_bind_double(statement, place, value);
}
void bindValue(sqlite3_stmt* statement, int place, const std::string& value) {
    sqlite3_bind_text64(statement, place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

void StoreFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

StoreFile::Outcome StoreFile::load(Store::Values& values) {
    sqlite3* database = nullptr;
    int status = sqlite3_open(path_.c_str(), &database);
    database_.reset(database);
    if (status == SQLITE_OK && sqlite3_db_readonly(database, "main") == 1) status = SQLITE_READONLY;
    if (status == SQLITE_OK) status = checkIntegrity();
    // With the write-ahead log a commit survives a kill without waiting for the disk, so it costs no frame.
    if (status == SQLITE_OK) {
        status = execute(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS state (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    }
    if (status == SQLITE_OK) status = readAll(values);
    if (status == SQLITE_OK) return Outcome::Ok;

    error_ = sqlite3_errstr(status);
    // The statements are fixed, so a plain error means that the file's tables are not ours.
    const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    // Closing must not fold the log into a damaged file: both are kept as they were found.
    if (database) sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database_.reset();
    values.clear();
    return damaged ? Outcome::Damaged : Outcome::Unusable;
}

bool StoreFile::write(const Store::Values& values, const std::set<std::string>& keys) {
    int status = execute("BEGIN IMMEDIATE");
    if (status == SQLITE_OK) status = writeAll(values, keys);
    if (status == SQLITE_OK) status = execute("COMMIT");
    if (status == SQLITE_OK) return true;
    error_ = sqlite3_errstr(status);
    execute("ROLLBACK");
    return false;
}

std::string StoreFile::snapshot() {
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
        sqlite3_serialize(database_.get(), "main", &size, 0), &sqlite3_free);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes.get()), size) : std::string();
}

int StoreFile::execute(const char* sql) {
    return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
}

int StoreFile::checkIntegrity() {
    const Statement check = prepare(database_.get(), "PRAGMA integrity_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database_.get());
    return textAt(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int StoreFile::readAll(Store::Values& values) {
    const Statement rows = prepare(database_.get(), "SELECT key, value FROM state");
    if (!rows) return sqlite3_errcode(database_.get());
    int status = SQLITE_OK;
    while ((status = sqlite3_step(rows.get())) == SQLITE_ROW) {
        values.emplace(textAt(rows.get(), 0), valueAt(rows.get(), 1));
    }
    return status == SQLITE_DONE ? SQLITE_OK : status;
}

int StoreFile::writeAll(const Store::Values& values, const std::set<std::string>& keys) {
    const Statement put = prepare(database_.get(), "INSERT OR REPLACE INTO state VALUES (?, ?)");
    if (!put) return sqlite3_errcode(database_.get());
    for (const std::string& key : keys) {
        bindValue(put.get(), 1, key);
        std::visit([&](const auto& value) { bindValue(put.get(), 2, value); }, values.at(key));
        if (const int status = sqlite3_step(put.get()); status != SQLITE_DONE) return status;
        sqlite3_reset(put.get());
    }
    return SQLITE_OK;
}

}  // namespace engine
