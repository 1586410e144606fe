#include "engine/io/Store.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/StoreFile.h"

namespace engine {
namespace {

constexpr const char* kFileName = "save.db";
constexpr const char* kCopyName = "save.db.copy";

/// Moves the file and its log to the first free "damaged" name, where a patient hand may yet mend them.
bool setAside(const std::string& path) {
    std::error_code error;
    std::string aside;
    int number = 1;
    do {
        aside = format("%s.damaged-%d", path.c_str(), number++);
    } while (std::filesystem::exists(aside, error));
    std::filesystem::remove(path + "-shm", error);
    std::filesystem::rename(path + "-wal", aside + "-wal", error);
    std::filesystem::rename(path, aside, error);
    if (!error) log("store: %s is damaged and was set aside as %s", path.c_str(), aside.c_str());
    return !error;
}

/// Loads the file, or failing that its copy, or failing that starts afresh.
bool loadOrRecover(const Files& folder, StoreFile& file, Store::Values& values) {
    const std::string path = folder.fullPath(kFileName);
    const std::string copy = folder.read(kCopyName);

    // SQLite takes an empty file for a new database, but beside a copy it is a save cut down to nothing.
    std::error_code error;
    const bool emptied = !copy.empty() && std::filesystem::file_size(path, error) == 0;
    StoreFile::Outcome outcome = emptied ? StoreFile::Outcome::Damaged : file.load(values);

    if (outcome == StoreFile::Outcome::Damaged && !copy.empty()) {
        if (!setAside(path) || !folder.write(kFileName, copy)) return false;
        log("store: going back to the copy from the last good start");
        outcome = file.load(values);
    }
    if (outcome == StoreFile::Outcome::Damaged) {
        if (!setAside(path)) return false;
        log("store: there is no good copy, starting afresh");
        outcome = file.load(values);
    }
    return outcome == StoreFile::Outcome::Ok;
}

}  // namespace

std::unique_ptr<Store> Store::open(const std::string& folder, std::string& error) {
    const Files saves(folder, folder);
    auto file = std::make_unique<StoreFile>(saves.fullPath(kFileName));
    Values values;
    if (!loadOrRecover(saves, *file, values)) {
        error = format("cannot open the saved game %s: %s", saves.fullPath(kFileName).c_str(),
                       file->error().c_str());
        return nullptr;
    }
    // An empty store has nothing to protect, and must not overwrite the last copy of one that had.
    if (!values.empty()) {
        const std::string bytes = file->snapshot();
        if (bytes.empty() || !saves.write(kCopyName, bytes))
            log("store: cannot keep a copy of the saved game");
    }
    return std::make_unique<Store>(std::move(file), std::move(values));
}

Store::Store(std::unique_ptr<StoreFile> file, Values values)
    : file_(std::move(file)), values_(std::move(values)) {}

Store::~Store() {
    commit();
}

bool Store::getBool(std::string_view key, bool fallback) const {
    return getDouble(key, fallback ? 1 : 0) != 0;
}

int Store::getInt(std::string_view key, int fallback) const {
    using Limits = std::numeric_limits<int>;
    const double number = getDouble(key, fallback);
    if (std::isnan(number)) return fallback;
    return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

std::int64_t Store::getInt64(std::string_view key, std::int64_t fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    if (const auto* whole = std::get_if<std::int64_t>(&found->second)) return *whole;
    // A real number of the range rounds towards zero, as in getInt.
    using Limits = std::numeric_limits<std::int64_t>;
    const auto* real = std::get_if<double>(&found->second);
    if (!real || std::isnan(*real)) return fallback;
    if (*real >= 0x1p63) return Limits::max();
    return *real < -0x1p63 ? Limits::min() : static_cast<std::int64_t>(*real);
}

float Store::getFloat(std::string_view key, float fallback) const {
    return static_cast<float>(getDouble(key, fallback));
}

double Store::getDouble(std::string_view key, double fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    if (const auto* whole = std::get_if<std::int64_t>(&found->second)) return static_cast<double>(*whole);
    const auto* real = std::get_if<double>(&found->second);
    return real ? *real : fallback;
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    const auto* text = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : std::string(fallback);
}

void Store::set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace(key);
}

bool Store::commit() {
    if (changed_.empty()) return true;
    const bool written = file_->write(values_, changed_);
    if (written) changed_.clear();
    // Every frame tries again, so only the beginning and the end of the trouble are worth a line.
    if (!written && !failing_) log("store: cannot save (%s), trying again", file_->error().c_str());
    if (written && failing_) log("store: saving works again");
    failing_ = !written;
    return written;
}

}  // namespace engine
