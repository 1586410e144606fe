#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class StoreFile;

/// The saved state: typed values by key. Reads come from memory, and all writes of a frame reach the
/// disk together or not at all. A value read as the wrong kind (text for number, or the reverse) gives
/// the fallback. Game thread only.
class Store {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    /// What is wrong with a save's values, or the empty text when an honest run could have written them.
    using Check = std::function<std::string(const Values&)>;

    /// No save is larger; a file that is, is not one.
    static constexpr std::uint64_t kLargestFile = std::uint64_t{64} << 20;

    /// Opens or creates the store in `folder`. A file that is not a save of this store, whose values do not
    /// match their checksum, or whose values `check` finds fault with, is damaged: it is set aside, never
    /// deleted, and the copy made at the last good start takes its place in one step. Null, with `error`
    /// filled, when the folder cannot hold a store.
    static std::unique_ptr<Store> open(const std::string& folder, std::string& error,
                                       const Check& check = {});

    /// `keepCopy`: the file opened with values that passed every check, and so may be copied once a
    /// frame has been written back to it.
    Store(std::unique_ptr<StoreFile> file, Values values, const std::string& folder, bool keepCopy);
    ~Store();

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool has(std::string_view key) const { return values_.contains(key); }
    const Values& values() const { return values_; }

    void setBool(std::string_view key, bool value) { setInt(key, value ? 1 : 0); }
    void setInt(std::string_view key, int value) { set(key, std::int64_t{value}); }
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
