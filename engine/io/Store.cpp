#include "engine/io/Store.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

/// Whether a regular file is there, through any link: a folder, a link to nothing or to itself, a pipe or a
/// device is none.
bool isFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(fs::status(path, error));
}

constexpr std::string_view kAsideMark = ".damaged-";

/// The number in a name that `setAside` gave `base` ("save.db.damaged-3", or its "-wal"), or 0.
int asideNumber(std::string_view name, std::string_view base) {
    if (!name.starts_with(base)) return 0;
    name.remove_prefix(base.size());
    if (!name.starts_with(kAsideMark)) return 0;
    name.remove_prefix(kAsideMark.size());
    for (const std::string_view companion : kCompanions) {
        if (name.ends_with(companion)) name.remove_suffix(companion.size());
    }
    if (name.empty() || name.size() > 9 || name.front() == '0' ||
        !std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; })) {
        return 0;
    }
    return std::stoi(std::string(name));
}

/// The numbers that the files set aside from `path` go by, each once.
std::set<int> asideNumbers(const std::string& path) {
    const fs::path file(path);
    const std::string base = file.filename().string();
    std::set<int> numbers;
    std::error_code error;
    for (auto entry = fs::directory_iterator(file.parent_path(), error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        if (const int number = asideNumber(entry->path().filename().string(), base); number > 0)
            numbers.insert(number);
    }
    return numbers;
}

std::string asideName(const std::string& path, int number) {
    return format("%s%s%d", path.c_str(), kAsideMark.data(), number);
}

/// Deletes what was set aside from `path` but the newest few, each with its companions. Only files and links
/// go: a folder that stood in the save's place is left for its owner to look at.
void reclaimAsides(const std::string& path) {
    std::set<int> numbers = asideNumbers(path);
    while (numbers.size() > static_cast<std::size_t>(Store::kKeptAside)) {
        const std::string aside = asideName(path, *numbers.begin());
        numbers.erase(numbers.begin());
        std::vector<std::string> names{aside};
        for (const std::string_view companion : kCompanions) names.push_back(aside + std::string(companion));
        for (const std::string& name : names) {
            std::error_code error;
            const fs::file_status status = fs::symlink_status(name, error);
            if (!fs::is_regular_file(status) && !fs::is_symlink(status)) continue;
            if (fs::remove(name, error)) {
                log("store: %s was deleted, being older than the %d kept", name.c_str(), Store::kKeptAside);
            }
        }
    }
}

/// Moves the file and its companions to a "damaged" name numbered above any before, where a patient hand may
/// yet mend them. The file goes first: a kill after it leaves only companions, which the next start sets
/// aside too.
bool setAside(const std::string& path) {
    const std::set<int> taken = asideNumbers(path);
    const std::string aside = asideName(path, taken.empty() ? 1 : *taken.rbegin() + 1);
    std::error_code error;
    bool fileMoved = false;
    std::vector<std::string_view> companionsMoved;
    if (exists(path)) {
        fs::rename(path, aside, error);
        fileMoved = !error;
    }
    for (const std::string_view companion : kCompanions) {
        if (!error && exists(path + std::string(companion))) {
            fs::rename(path + std::string(companion), aside + std::string(companion), error);
            if (!error) companionsMoved.push_back(companion);
        }
    }
    if (error) {
        log("store: cannot set %s aside: %s", path.c_str(), error.message().c_str());
        return false;
    }
    // The line names what moved: companions go with their file, but may also be found alone.
    if (fileMoved) {
        log("store: %s was set aside as %s", path.c_str(), aside.c_str());
    } else {
        for (const std::string_view companion : companionsMoved)
            log("store: %s%s was set aside as %s%s", path.c_str(), companion.data(), aside.c_str(),
                companion.data());
    }
    reclaimAsides(path);
    return true;
}

/// Copies the copy into the save's place, when it cannot be moved there.
bool copyInPlace(const std::string& copy, const std::string& path, std::string& why) {
    const fs::path file(path);
    const Files folder(file.parent_path().string(), file.parent_path().string());
    return folder.writeWith(
        path,
        [&](const std::string& draft) {
            std::error_code error;
            fs::copy_file(copy, draft, fs::copy_options::overwrite_existing, error);
            if (error) why = error.message();
            return !error;
        },
        &why);
}

enum class Verdict { Ok, Damaged, Missing, Newer, Unusable };

/// Whether the file is a save of the game's, reading its values when it is. `mends` holds the values that
/// `mend` brought into bounds in a sealed save.
Verdict examine(StoreFile& file, const std::string& path, bool copyBeside, const Store::Mend& mend,
                Store::Values& values, Store::Values& mends, std::string& why) {
    const bool missing = !exists(path);
    if (!missing && !isFile(path)) {
        why = "it is not a file";
        return Verdict::Damaged;
    }
    for (const std::string_view companion : kCompanions) {
        if (exists(path + std::string(companion)) && !isFile(path + std::string(companion))) {
            why = format("its %s is not a file", companion.data());
            return Verdict::Damaged;
        }
    }
    std::error_code error;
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
        case StoreFile::Outcome::Newer:
            why = file.error();
            return Verdict::Newer;
        case StoreFile::Outcome::Unusable:
            why = file.error();
            return Verdict::Unusable;
    }
    if (seal && *seal != Store::checksum(values)) {
        why = "its values do not match their checksum";
    } else if (mend) {
        Store::Values mended = values;
        const std::vector<std::string> faults = mend(mended);
        // A save that kept no seal has only these bounds to tell damage by.
        if (!faults.empty() && !seal) why = faults.front();
        // A sealed one the game wrote itself, perhaps before today's bounds: its values are mended, not lost.
        for (const std::string& fault : seal ? faults : std::vector<std::string>()) {
            log("store: %s is mended: %s", path.c_str(), fault.c_str());
        }
        if (seal) {
            for (const auto& [key, value] : mended) {
                const auto found = values.find(key);
                if (found == values.end() || found->second != value) mends.insert_or_assign(key, value);
            }
        }
    }
    if (why.empty() && copyBeside && values.empty()) why = "it holds nothing";
    if (why.empty()) return Verdict::Ok;
    file.close();
    values.clear();
    mends.clear();
    return Verdict::Damaged;
}

/// Sets the copy aside when it cannot be one.
bool checkCopy(const std::string& copy) {
    if (!exists(copy)) return true;
    std::error_code error;
    if (!isFile(copy)) {
        log("store: %s is not a file, so not a copy of a save", copy.c_str());
    } else if (fs::file_size(copy, error) > Store::kLargestFile || error) {
        log("store: %s is too large to be a copy of a save", copy.c_str());
    } else {
        return true;
    }
    return setAside(copy);
}

/// Loads the file, or failing that its copy, or failing that starts afresh. `clean` tells whether the file
/// opened held the game's own values; `newer`, that it was left alone as a later version's.
bool loadOrRecover(const Files& folder, StoreFile& file, const Store::Mend& mend, Store::Values& values,
                   Store::Values& mends, bool& clean, bool& newer, std::string& why) {
    const std::string path = folder.fullPath(kFileName);
    const std::string copy = folder.fullPath(kCopyName);
    // A log or a journal without its file would be read into whatever file took that name next.
    const bool orphans = std::ranges::any_of(
        kCompanions, [&](std::string_view companion) { return exists(path + std::string(companion)); });
    if (!exists(path) && orphans && !setAside(path)) return false;
    if (!checkCopy(copy)) return false;

    // Each round sets a file aside or takes the copy's place, so the third at the latest starts afresh.
    bool copyTaken = false;
    for (int round = 0; round < 3; ++round) {
        const bool copyBeside = !copyTaken && exists(copy);
        why.clear();
        switch (examine(file, path, copyBeside, mend, values, mends, why)) {
            case Verdict::Ok:
                clean = !values.empty();
                return true;
            case Verdict::Newer:
                newer = true;
                return false;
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
        std::error_code error;
        fs::rename(copy, path, error);
        // A copy that may not be moved, being made immutable say, is copied whole.
        if (error && !copyInPlace(copy, path, why)) {
            why = format("cannot put %s in its place (%s; %s)", copy.c_str(), error.message().c_str(),
                         why.c_str());
            return false;
        }
        copyTaken = true;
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

std::unique_ptr<Store> Store::open(const std::string& folder, std::string& error, const Mend& mend) {
    const Files saves(folder, folder);
    auto file = std::make_unique<StoreFile>(saves.fullPath(kFileName));
    Values values;
    Values mends;
    bool clean = false;
    bool newer = false;
    std::string why;
    if (!loadOrRecover(saves, *file, mend, values, mends, clean, newer, why)) {
        if (newer) {
            error = format(
                "the saved game %s comes from a later version of Corvatide (%s); this version cannot "
                "play it, and leaves every file as it is",
                saves.fullPath(kFileName).c_str(), why.c_str());
        } else {
            error = format("cannot open the saved game %s: %s", saves.fullPath(kFileName).c_str(),
                           why.empty() ? file->error().c_str() : why.c_str());
        }
        return nullptr;
    }
    auto store = std::make_unique<Store>(std::move(file), std::move(values), saves.writablePath(), clean);
    // Written with the first frame, under a seal renewed.
    for (auto& [key, value] : mends) store->set(key, std::move(value));
    return store;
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
    std::string why;
    if (!saves.writeWith(
            kCopyName, [this](const std::string& draft) { return file_->copyTo(draft); }, &why))
        log("store: cannot keep a copy of the saved game (%s)",
            why.empty() ? file_->error().c_str() : why.c_str());
}

}  // namespace engine
