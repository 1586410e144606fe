/*
 * Adds to stored counts in 64 bits and clamps on the way back to int, so a total stops at the
 * limit instead of wrapping.
 */
#include "Model/Counters.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/io/Store.h"

int saturate(std::int64_t number) {
    return static_cast<int>(std::clamp<std::int64_t>(number, INT_MIN, INT_MAX));
}

int truncateToInt(float number) {
    if (std::isnan(number)) return 0;
    // A double holds INT_MAX exactly; a float would round it up, past what the cast can take.
    return static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

void addToStored(engine::Store& store, std::string_view key, std::int64_t amount) {
    store.setInt(key, saturate(store.getInt(key) + amount));
}

bool changeBalance(engine::Store& store, std::string_view key, std::int64_t amount) {
    // With 5 stored, -5 leaves 0 and -6 is refused.
    if (store.getInt(key) + amount < 0) return false;
    addToStored(store, key, amount);
    return true;
}

int storedIndex(const engine::Store& store, std::string_view key, int count) {
    // `count` must be at least 1, or the upper bound falls below the lower.
    return std::clamp(store.getInt(key), 0, count - 1);
}
