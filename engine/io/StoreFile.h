#pragma once

#include "engine/io/Store.h"

struct sqlite3;

namespace engine {

/// The SQLite database behind a `Store`.
class StoreFile {
public:
    enum class Outcome { Ok, Damaged, Unusable };

    explicit StoreFile(std::string path) : path_(std::move(path)) {}

    /// Opens the file, creating it if need be, checks it and reads every value.
    Outcome load(Store::Values& values);
    /// Writes the named values in one transaction.
    bool write(const Store::Values& values, const std::set<std::string>& keys);
    /// The whole database as the bytes of a file; empty on failure.
    std::string snapshot();
    /// Why the last operation failed.
    const std::string& error() const { return error_; }

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    int execute(const char* sql);
    int checkIntegrity();
    int readAll(Store::Values& values);
    int writeAll(const Store::Values& values, const std::set<std::string>& keys);

    std::string path_;
    std::string error_;
    std::unique_ptr<sqlite3, Closer> database_;
};

}  // namespace engine
