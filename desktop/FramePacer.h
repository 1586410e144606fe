#pragma once

#include <chrono>

namespace desktop {

/// Holds the frame rate by sleeping, whether or not the display's refresh holds it too.
class FramePacer {
public:
    /// Sleeps until the next frame is due and returns the seconds since the last one.
    float waitForFrame(float interval);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
};

}  // namespace desktop
