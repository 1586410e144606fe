#pragma once

#include <cstdint>

/// The mana, with the wall-clock second from which its next point is counted.
struct ManaPool {
    static constexpr int kStopped = -1;
    static constexpr int kSecondsPerPoint = 180;

    int points = 0;
    std::int64_t clock = kStopped;

    /// Credits the points due at `now`, and answers the seconds to the next one, or -1 for a full pool.
    /// Crediting restarts the count, and that one answer can be 0 or negative.
    int refill(std::int64_t now);

    /// False, with no change, when the points would fall below 0.
    bool add(int amount, std::int64_t now);

    bool operator==(const ManaPool&) const = default;
};
