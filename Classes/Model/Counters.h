#pragma once

#include <cstdint>
#include <string_view>

namespace engine {
class Store;
}

/// The nearest int: a fortune stops growing before it would wrap round.
int saturate(std::int64_t number);

/// Truncates toward zero, saturating likewise. What is not a number gives 0.
int truncateToInt(float number);

/// Adds to a stored count, whatever the total.
void addToStored(engine::Store& store, std::string_view key, std::int64_t amount);

/// The same for something that is spent: false, and no change, when the total would fall below 0.
bool changeBalance(engine::Store& store, std::string_view key, std::int64_t amount);

/// A stored index, brought into a list of `count` entries. The store keeps what it had.
int storedIndex(const engine::Store& store, std::string_view key, int count);

/// The entry of a non-empty list that is nearest to `index`.
template <class List>
auto& nearestEntry(List& list, int index) {
    const auto wanted = static_cast<std::size_t>(index < 0 ? 0 : index);
    return list[wanted < list.size() ? wanted : list.size() - 1];
}

/// A list that a configuration file fills, read the first time that it is asked for. `read` gives the
/// records, or nothing when the file could not be read.
template <class List, class Read>
const List& readOnce(List& list, Read read) {
    if (list.empty()) {
        if (auto records = read()) list = std::move(*records);
    }
    return list;
}
