#pragma once

#include <chrono>
#include <functional>

namespace desktop {

/// Holds the frame rate by sleeping, whether or not the display's refresh holds it too.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    /// Waits until the given time, doing what comes up meanwhile.
    using Wait = std::function<void(Clock::time_point)>;

    /// Waits until the next frame is due and returns the seconds since the last one. Without `wait` it
    /// sleeps.
    float waitForFrame(float interval, const Wait& wait = {});

private:
    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
};

}  // namespace desktop
