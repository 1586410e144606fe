#pragma once

#include <chrono>

namespace engine {

/// A stretch of real time for work that may be spread over frames, counted from when it is made.
class TimeBudget {
public:
    using Clock = std::chrono::steady_clock;

    explicit TimeBudget(std::chrono::microseconds length) : end_(Clock::now() + length) {}
    /// For work that must be done whole, now.
    static TimeBudget unlimited() { return TimeBudget(std::chrono::hours(24)); }

    bool spent() const { return Clock::now() >= end_; }

private:
    Clock::time_point end_;
};

}  // namespace engine
