#pragma once

/// What a strike carries from `BaseHero::fire` to each report of a hit.
struct Strike {
    /// 0 for the normal attack, anything else for the special one.
    int kind = 0;
    float value1 = 0;
    float value2 = 0;
    int flags = 0;
};

enum class FireReport { Hit = 7, BulletHit = 8, SequenceOver = 10 };

/// Where a fighter stands; the value is the direction in which it faces.
enum class Side { Left = 1, Right = -1 };

constexpr float facingOf(Side side) {
    return static_cast<float>(side);
}
