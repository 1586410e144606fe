#include "engine/io/StoreFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <vector>

namespace engine {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

constexpr const char* kValuesTable = "CREATE TABLE state (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
constexpr const char* kSealTable =
    "CREATE TABLE seal (id INTEGER PRIMARY KEY CHECK (id = 0), checksum INTEGER NOT NULL)";

/// The first bytes of every database file, and where the header keeps the versions needed to write and
/// to read it: 1 for a rollback journal, 2 for a write-ahead log, and nothing else for a file of ours. A
/// higher one asks for a later SQLite, as a later version of the game may bring.
constexpr std::string_view kMagic("SQLite format 3\0", 16);
constexpr std::size_t kHeaderSize = 100;
constexpr std::size_t kWriteVersion = 18;
constexpr std::size_t kReadVersion = 19;

/// Null when the statement cannot be compiled.
Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

std::string textAt(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, column)))
                 : std::string();
}

/// The text as UTF-8, whatever the file keeps it in.
std::string utf8At(sqlite3_stmt* row, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, column)))
                 : std::string();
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

bool isVersion(char byte) {
    return byte == 1 || byte == 2;
}

bool isLaterVersion(char byte) {
    return static_cast<unsigned char>(byte) > 2;
}

/// What `user_version` holds in the saves of this shape. A later shape of the game's is to count up from it.
constexpr std::int64_t kShape = 0;

/// Whether a line of the schema, as `checkTables` gathers them, is about one of the game's own tables.
bool namesOurTable(const std::string& line) {
    return line.starts_with("table state ") || line.starts_with("table seal ");
}

}  // namespace

void StoreFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

StoreFile::Outcome StoreFile::load(Store::Values& values, std::optional<std::uint64_t>& seal) {
    error_.clear();
    newer_ = false;
    std::error_code unknown;
    const bool walFound = std::filesystem::exists(std::filesystem::symlink_status(path_ + "-wal", unknown));
    bool fresh = false;
    int status = checkHeader(fresh);
    sqlite3* database = nullptr;
    if (status == SQLITE_OK) {
        const int flags = SQLITE_OPEN_READWRITE | (fresh ? SQLITE_OPEN_CREATE : 0);
        status = sqlite3_open_v2(path_.c_str(), &database, flags, nullptr);
        database_.reset(database);
        // A file that may not be written opens all the same, for reading only.
        if (status == SQLITE_OK && sqlite3_db_readonly(database, "main") == 1) status = SQLITE_READONLY;
    }
    // Held alone, the write-ahead log keeps its index in memory: no shared-memory file is made or mapped,
    // so none left behind, unwritable or cut short, can bring the game down.
    if (status == SQLITE_OK) status = execute("PRAGMA locking_mode = EXCLUSIVE");
    if (status == SQLITE_OK) status = checkIntegrity();
    if (status == SQLITE_OK) status = checkTables(fresh);
    if (status == SQLITE_OK) status = checkShape();
    // With the write-ahead log a commit survives a kill without waiting for the disk, so it costs no frame.
    if (status == SQLITE_OK) status = execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    if (status == SQLITE_OK) status = readAll(values, seal);
    if (status == SQLITE_OK) return Outcome::Ok;

    if (error_.empty()) error_ = sqlite3_errstr(status);
    // The statements are fixed, so a plain error means that the file's tables are not ours.
    const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    close();
    values.clear();
    seal.reset();
    if (newer_) {
        // Reading made the log file that a save in its mode has beside it, and nothing went into it.
        std::error_code error;
        if (!walFound && std::filesystem::file_size(path_ + "-wal", error) == 0 && !error)
            std::filesystem::remove(path_ + "-wal", error);
        return Outcome::Newer;
    }
    return damaged ? Outcome::Damaged : Outcome::Unusable;
}

bool StoreFile::write(const Store::Values& values, const std::set<std::string>& keys, std::uint64_t seal) {
    int status = execute("BEGIN IMMEDIATE");
    if (status == SQLITE_OK) status = writeAll(values, keys, seal);
    if (status == SQLITE_OK) status = execute("COMMIT");
    if (status == SQLITE_OK) {
        sealKept_ = true;
        return true;
    }
    error_ = sqlite3_errstr(status);
    execute("ROLLBACK");
    return false;
}

bool StoreFile::copyTo(const std::string& path) {
    sqlite3* copy = nullptr;
    int status = sqlite3_open_v2(path.c_str(), &copy, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, Closer> held(copy);
    // The draft is read by nothing until it is whole, so it needs no journal, which a kill would leave.
    if (status == SQLITE_OK)
        status = sqlite3_exec(copy, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr, nullptr,
                              nullptr);
    sqlite3_backup* backup =
        status == SQLITE_OK ? sqlite3_backup_init(copy, "main", database_.get(), "main") : nullptr;
    if (status == SQLITE_OK && !backup) status = sqlite3_errcode(copy);
    if (backup) {
        // A page at a time, never the whole file in memory.
        status = sqlite3_backup_step(backup, -1);
        const int finished = sqlite3_backup_finish(backup);
        status = status == SQLITE_DONE ? finished : status;
    }
    if (status != SQLITE_OK) error_ = sqlite3_errstr(status);
    return status == SQLITE_OK;
}

void StoreFile::close() {
    // Closing must not fold the log into a damaged file: both are kept as they were found.
    if (database_) sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database_.reset();
}

int StoreFile::execute(const char* sql) {
    return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
}

int StoreFile::checkHeader(bool& fresh) {
    const int descriptor = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        fresh = errno == ENOENT;
        return fresh ? SQLITE_OK : SQLITE_CANTOPEN;
    }
    std::array<char, kHeaderSize> header{};
    std::size_t got = 0;
    for (ssize_t piece = 1; got < header.size() && piece > 0;) {
        piece = ::read(descriptor, header.data() + got, header.size() - got);
        if (piece < 0 && errno == EINTR) piece = 1;
        got += piece > 0 ? static_cast<std::size_t>(piece) : 0;
    }
    ::close(descriptor);
    fresh = got == 0;
    if (fresh) return SQLITE_OK;
    // SQLite itself takes a file cut to a few bytes for a new database.
    const bool magic = got == header.size() && std::string_view(header.data(), kMagic.size()) == kMagic;
    if (magic && (isLaterVersion(header[kWriteVersion]) || isLaterVersion(header[kReadVersion]))) {
        newer_ = true;
        error_ = "its header asks for a later version of SQLite";
        return SQLITE_NOTADB;
    }
    if (!magic || !isVersion(header[kWriteVersion]) || !isVersion(header[kReadVersion])) {
        error_ = "its header is not one that the game writes";
        return SQLITE_NOTADB;
    }
    return SQLITE_OK;
}

int StoreFile::checkIntegrity() {
    const Statement check = prepare(database_.get(), "PRAGMA integrity_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database_.get());
    return utf8At(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int StoreFile::checkTables(bool fresh) {
    const Statement rows =
        prepare(database_.get(), "SELECT type, name, sql FROM sqlite_schema ORDER BY name");
    if (!rows) return sqlite3_errcode(database_.get());
    std::vector<std::string> found;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(rows.get())) == SQLITE_ROW) {
        found.push_back(utf8At(rows.get(), 0) + ' ' + utf8At(rows.get(), 1) + ' ' + utf8At(rows.get(), 2));
    }
    if (status != SQLITE_DONE) return status;

    if (found.empty() && fresh) {
        status = execute("BEGIN IMMEDIATE");
        if (status == SQLITE_OK) status = execute(kValuesTable);
        if (status == SQLITE_OK) status = execute(kSealTable);
        // No values: the checksum of none.
        if (status == SQLITE_OK) status = execute("INSERT INTO seal VALUES (0, 0)");
        if (status == SQLITE_OK) return execute("COMMIT");
        execute("ROLLBACK");
        return status;
    }
    const std::string values = std::string("table state ") + kValuesTable;
    const std::string seal = std::string("table seal ") + kSealTable;
    // A save of a version that kept no seal has the table of values alone.
    if (found == std::vector{seal, values} || found == std::vector{values}) return SQLITE_OK;
    // The game's tables in another shape, or beside others, or with an index: a later version made them.
    if (std::ranges::any_of(found, namesOurTable)) {
        newer_ = true;
        error_ = "its tables are of a later shape";
        return SQLITE_ERROR;
    }
    error_ = found.empty() ? "it holds no table" : "its tables are not the game's";
    return SQLITE_CORRUPT;
}

int StoreFile::checkShape() {
    const Statement encoding = prepare(database_.get(), "PRAGMA encoding");
    const Statement shape = prepare(database_.get(), "PRAGMA user_version");
    if (!encoding || !shape || sqlite3_step(encoding.get()) != SQLITE_ROW ||
        sqlite3_step(shape.get()) != SQLITE_ROW) {
        return sqlite3_errcode(database_.get());
    }
    // Every text of the game's is UTF-8, and each value's share of the seal is taken over those bytes.
    if (utf8At(encoding.get(), 0) != "UTF-8") {
        newer_ = true;
        error_ = "its text is kept in another encoding";
        return SQLITE_ERROR;
    }
    if (sqlite3_column_int64(shape.get(), 0) > kShape) {
        newer_ = true;
        error_ = "it is marked as of a later shape";
        return SQLITE_ERROR;
    }
    return SQLITE_OK;
}

int StoreFile::readAll(Store::Values& values, std::optional<std::uint64_t>& seal) {
    const Statement rows = prepare(database_.get(), "SELECT key, value FROM state");
    if (!rows) return sqlite3_errcode(database_.get());
    int status = SQLITE_OK;
    while ((status = sqlite3_step(rows.get())) == SQLITE_ROW) {
        values.emplace(textAt(rows.get(), 0), valueAt(rows.get(), 1));
    }
    if (status != SQLITE_DONE) return status;

    seal.reset();
    const Statement sealed = prepare(database_.get(), "SELECT checksum FROM seal WHERE id = 0");
    // Only a save of a version that kept no seal lacks the table.
    sealKept_ = sealed != nullptr;
    if (!sealKept_) return SQLITE_OK;
    status = sqlite3_step(sealed.get());
    if (status == SQLITE_ROW) seal = static_cast<std::uint64_t>(sqlite3_column_int64(sealed.get(), 0));
    if (status == SQLITE_ROW || status == SQLITE_DONE) status = sqlite3_step(sealed.get());
    if (status != SQLITE_DONE) return status;
    if (seal) return SQLITE_OK;
    error_ = "its seal is missing";
    return SQLITE_CORRUPT;
}

int StoreFile::writeAll(const Store::Values& values, const std::set<std::string>& keys, std::uint64_t seal) {
    const Statement put = prepare(database_.get(), "INSERT OR REPLACE INTO state VALUES (?, ?)");
    if (!put) return sqlite3_errcode(database_.get());
    for (const std::string& key : keys) {
        bindValue(put.get(), 1, key);
        std::visit([&](const auto& value) { bindValue(put.get(), 2, value); }, values.at(key));
        if (const int status = sqlite3_step(put.get()); status != SQLITE_DONE) return status;
        sqlite3_reset(put.get());
    }
    // A save of an earlier version gains its seal with its first write.
    if (!sealKept_) {
        if (const int status = execute(kSealTable); status != SQLITE_OK) return status;
    }
    const Statement sealing = prepare(database_.get(), "INSERT OR REPLACE INTO seal VALUES (0, ?)");
    if (!sealing) return sqlite3_errcode(database_.get());
    sqlite3_bind_int64(sealing.get(), 1, static_cast<sqlite3_int64>(seal));
    return sqlite3_step(sealing.get()) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(database_.get());
}

}  // namespace engine
