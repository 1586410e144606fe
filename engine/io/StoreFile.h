#pragma once

#include <cstdint>
#include <optional>

#include "engine/io/Store.h"

struct sqlite3;

namespace engine {

/// The SQLite database behind a `Store`: the table of values, and a seal that holds the checksum of all of
/// them, written in the same transaction.
class StoreFile {
public:
    /// `Newer`: a save that a later version of the game wrote, in a shape that this one does not know.
    enum class Outcome { Ok, Damaged, Newer, Unusable };

    explicit StoreFile(std::string path) : path_(std::move(path)) {}

    /// Opens the file and reads every value and the seal, having checked that the file is a database that
    /// this store wrote: its header, its integrity and its tables. A file that is missing or empty is made
    /// anew. `seal` stays empty for a file written before seals were kept. A newer save is left as it was.
    Outcome load(Store::Values& values, std::optional<std::uint64_t>& seal);
    /// Writes the named values and the seal in one transaction.
    bool write(const Store::Values& values, const std::set<std::string>& keys, std::uint64_t seal);
    /// Writes the whole state, as a database of its own, into the empty file at `path`, a page at a time.
    bool copyTo(const std::string& path);
    /// Lets go of the file as it was found, its log unfolded, so that it can be set aside.
    void close();
    /// Why the last operation failed.
    const std::string& error() const { return error_; }

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    int execute(const char* sql);
    int checkHeader(bool& fresh);
    int checkIntegrity();
    int checkTables(bool fresh);
    int checkShape();
    int readAll(Store::Values& values, std::optional<std::uint64_t>& seal);
    int writeAll(const Store::Values& values, const std::set<std::string>& keys, std::uint64_t seal);

    std::string path_;
    std::string error_;
    bool sealKept_ = true;
    bool newer_ = false;
    std::unique_ptr<sqlite3, Closer> database_;
};

}  // namespace engine
