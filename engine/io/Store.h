#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class StoreFile;

/// The saved state: typed values by key. Reads come from memory, and all writes of a frame reach the
/// disk together or not at all. A value read as the wrong kind (text for number, or the reverse) gives
/// the fallback. Game thread only.
class Store {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    /// Brings each value that no honest run of the game writes to the nearest one that it does, and answers
    /// a line naming each value so mended: none when all of them are the game's own.
    using Mend = std::function<std::vector<std::string>(Values&)>;

    /// No save is larger; a file that is, is not one.
    static constexpr std::uint64_t kLargestFile = std::uint64_t{64} << 20;

    /// Opens or creates the store in `folder`. A file that is not a save of this store, or whose values do
    /// not match their checksum, is damaged: it is set aside, never deleted, and the copy made at the last
    /// good start takes its place in one step. Of the files set aside, the newest `kKeptAside` are kept.
    /// A sealed save with values that `mend` finds fault with is the game's own, and is mended value by
    /// value; a save that kept no seal and holds such values is damaged. Null, with `error` filled and every
    /// file left as it was, when the save comes from a later version; null, with `error` filled, when the
    /// folder cannot hold a store.
    static std::unique_ptr<Store> open(const std::string& folder, std::string& error, const Mend& mend = {});

    /// How many damaged saves, and how many damaged copies, are kept set aside.
    static constexpr int kKeptAside = 3;

    /// `keepCopy`: the file opened with values that passed every check, and so may be copied once a
    /// frame has been written back to it.
    Store(std::unique_ptr<StoreFile> file, Values values, const std::string& folder, bool keepCopy);
    ~Store();

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool has(std::string_view key) const { return values_.contains(key); }
    const Values& values() const { return values_; }

    void setBool(std::string_view key, bool value) { setInt(key, value ? 1 : 0); }
    void setInt(std::string_view key, int value) { set(key, std::int64_t{value}); }
    void setInt64(std::string_view key, std::int64_t value) { set(key, value); }
    void setFloat(std::string_view key, float value) { setDouble(key, value); }
    void setDouble(std::string_view key, double value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

    /// Writes what has changed, with the checksum of every value, as one transaction; the first call writes
    /// even when nothing has changed, to learn whether the file takes writes. What fails is logged and
    /// stays due for the next call.
    bool commit();
    /// Whether the last commit failed.
    bool failing() const { return failing_; }

    /// The checksum of a set of values that the file keeps beside them.
    static std::uint64_t checksum(const Values& values);

private:
    void set(std::string_view key, Value value);
    void keepCopy();

    std::unique_ptr<StoreFile> file_;
    std::string folder_;
    Values values_;
    std::uint64_t checksum_;
    std::set<std::string> changed_;
    bool written_ = false;
    bool copyDue_;
    bool failing_ = false;
};

/// The store of the running engine.
Store& store();

}  // namespace engine
