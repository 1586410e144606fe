#include "engine/io/Store.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/StoreFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "save.db";
constexpr const char* kCopyName = "save.db.copy";
/// What SQLite may keep beside a database, which belongs to that file and to no other.
constexpr std::array<std::string_view, 2> kCompanions{"-wal", "-journal"};

bool exists(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

/// Moves the file and its companions to the first free "damaged" name, where a patient hand may yet mend
/// them. The file goes first: a kill after it leaves only companions, which the next start sets aside too.
bool setAside(const std::string& path) {
    std::string aside;
    for (int number = 1;; ++number) {
        aside = format("%s.damaged-%d", path.c_str(), number);
        const bool taken = exists(aside) || std::ranges::any_of(kCompanions, [&](std::string_view companion) {
                               return exists(aside + std::string(companion));
                           });
        if (!taken) break;
    }
    std::error_code error;
    if (exists(path)) fs::rename(path, aside, error);
    for (const std::string_view companion : kCompanions) {
        if (!error && exists(path + std::string(companion)))
            fs::rename(path + std::string(companion), aside + std::string(companion), error);
    }
    if (error) {
        log("store: cannot set %s aside: %s", path.c_str(), error.message().c_str());
        return false;
    }
    log("store: %s was set aside as %s", path.c_str(), aside.c_str());
    return true;
}

enum class Verdict { Ok, Damaged, Missing, Unusable };

/// Whether the file is a save of the game's, reading its values when it is.
Verdict examine(StoreFile& file, const std::string& path, bool copyBeside, const Store::Check& check,
                Store::Values& values, std::string& why) {
    std::error_code error;
    const bool missing = !exists(path);
    const std::uintmax_t size = missing ? 0 : fs::file_size(path, error);
    if (error) {
        why = error.message();
        return Verdict::Unusable;
    }
    // Read at each start, a file of any size would cost its size in time.
    if (size > Store::kLargestFile) {
        why = "it is too large to be a save";
        return Verdict::Damaged;
    }
    // A copy is only ever taken of a save with values in it, so beside one an empty save has lost them.
    if (copyBeside && size == 0) {
        why = "it is empty";
        return missing ? Verdict::Missing : Verdict::Damaged;
    }
    std::optional<std::uint64_t> seal;
    switch (file.load(values, seal)) {
        case StoreFile::Outcome::Ok:
            break;
        case StoreFile::Outcome::Damaged:
            why = file.error();
            return Verdict::Damaged;
        case StoreFile::Outcome::Unusable:
            why = file.error();
            return Verdict::Unusable;
    }
    if (seal && *seal != Store::checksum(values)) {
        why = "its values do not match their checksum";
    } else if (check) {
        why = check(values);
    }
    if (why.empty() && copyBeside && values.empty()) why = "it holds nothing";
    if (why.empty()) return Verdict::Ok;
    file.close();
    values.clear();
    return Verdict::Damaged;
}

/// Loads the file, or failing that its copy, or failing that starts afresh. `clean` tells whether the file
/// opened held the game's own values.
bool loadOrRecover(const Files& folder, StoreFile& file, const Store::Check& check, Store::Values& values,
                   bool& clean, std::string& why) {
    const std::string path = folder.fullPath(kFileName);
    const std::string copy = folder.fullPath(kCopyName);
    // A log or a journal without its file would be read into whatever file took that name next.
    const bool orphans = std::ranges::any_of(
        kCompanions, [&](std::string_view companion) { return exists(path + std::string(companion)); });
    if (!exists(path) && orphans && !setAside(path)) return false;
    std::error_code error;
    if (exists(copy) && fs::file_size(copy, error) > Store::kLargestFile) {
        log("store: %s is too large to be a copy of a save", copy.c_str());
        if (!setAside(copy)) return false;
    }

    // Each round sets a file aside or takes the copy's place, so the third at the latest starts afresh.
    for (int round = 0; round < 3; ++round) {
        const bool copyBeside = exists(copy);
        why.clear();
        switch (examine(file, path, copyBeside, check, values, why)) {
            case Verdict::Ok:
                clean = !values.empty();
                return true;
            case Verdict::Unusable:
                return false;
            case Verdict::Damaged:
                log("store: %s is damaged: %s", path.c_str(), why.c_str());
                if (!setAside(path)) return false;
                break;
            case Verdict::Missing:
                log("store: %s is missing", path.c_str());
                break;
        }
        if (!copyBeside) {
            log("store: there is no good copy, starting afresh");
            continue;
        }
        // One rename, so a kill leaves either the copy or the save, and the next start does the rest.
        fs::rename(copy, path, error);
        if (error) {
            why = error.message();
            return false;
        }
        log("store: going back to the copy from the last good start");
    }
    return false;
}

/// FNV-1a, with a final mix so that sums of several stay far apart.
std::uint64_t hashBytes(std::uint64_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t at = 0; at < size; ++at) hash = (hash ^ bytes[at]) * 0x100000001b3ULL;
    return hash;
}

std::uint64_t mix(std::uint64_t hash) {
    hash = (hash ^ (hash >> 30)) * 0xbf58476d1ce4e5b9ULL;
    hash = (hash ^ (hash >> 27)) * 0x94d049bb133111ebULL;
    return hash ^ (hash >> 31);
}

/// One value's share of the checksum, which is the sum of every value's, so that a change costs two.
std::uint64_t shareOf(std::string_view key, const Store::Value& value) {
    std::uint64_t hash = hashBytes(0xcbf29ce484222325ULL, key.data(), key.size());
    const auto kind = static_cast<unsigned char>(value.index());
    hash = hashBytes(hash, &kind, 1);
    std::visit(
        [&](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::string>) {
                hash = hashBytes(hash, held.data(), held.size());
            } else {
                const auto bits = std::bit_cast<std::uint64_t>(held);
                hash = hashBytes(hash, &bits, sizeof bits);
            }
        },
        value);
    return mix(hash);
}

}  // namespace

std::uint64_t Store::checksum(const Values& values) {
    std::uint64_t sum = 0;
    for (const auto& [key, value] : values) sum += shareOf(key, value);
    return sum;
}

std::unique_ptr<Store> Store::open(const std::string& folder, std::string& error, const Check& check) {
    const Files saves(folder, folder);
    auto file = std::make_unique<StoreFile>(saves.fullPath(kFileName));
    Values values;
    bool clean = false;
    std::string why;
    if (!loadOrRecover(saves, *file, check, values, clean, why)) {
        error = format("cannot open the saved game %s: %s", saves.fullPath(kFileName).c_str(),
                       why.empty() ? file->error().c_str() : why.c_str());
        return nullptr;
    }
    return std::make_unique<Store>(std::move(file), std::move(values), saves.writablePath(), clean);
}

Store::Store(std::unique_ptr<StoreFile> file, Values values, const std::string& folder, bool keepCopy)
    : file_(std::move(file)),
      folder_(folder),
      values_(std::move(values)),
      checksum_(checksum(values_)),
      copyDue_(keepCopy) {}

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
    if (found != values_.end()) checksum_ -= shareOf(key, found->second);
    checksum_ += shareOf(key, value);
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace(key);
}

bool Store::commit() {
    if (changed_.empty() && written_) return true;
    const bool written = file_->write(values_, changed_, checksum_);
    if (written) changed_.clear();
    // Every frame tries again, so only the beginning and the end of the trouble are worth a line.
    if (!written && !failing_) log("store: cannot save (%s), trying again", file_->error().c_str());
    if (written && failing_) log("store: saving works again");
    failing_ = !written;
    written_ = written_ || written;
    if (written && std::exchange(copyDue_, false)) keepCopy();
    return written;
}

void Store::keepCopy() {
    const Files saves(folder_, folder_);
    if (!saves.writeWith(kCopyName, [this](const std::string& draft) { return file_->copyTo(draft); }))
        log("store: cannot keep a copy of the saved game (%s)", file_->error().c_str());
}

}  // namespace engine
