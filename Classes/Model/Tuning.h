#pragma once

/// The battle's numbers that remote configuration may change.
struct Tuning {
    /// While defense lasts, it loses the damage over `defenseDivisor`, and HP the damage over `hpDivisor`.
    float defenseDivisor = 300;
    float hpDivisor = 2;
    /// Seconds between a boss's attacks.
    float bossFireTime = 3;
    float hpMultiplier = 1;
    float defenseMultiplier = 1;
    float attackMultiplier = 1;

    /// From the store. A divisor that is not above 0 gives way to its default.
    static Tuning load();
    void save() const;
};
