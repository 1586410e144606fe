#include "desktop/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace desktop {

float FramePacer::waitForFrame(float interval, const Wait& wait) {
    using Seconds = std::chrono::duration<float>;
    // Counting from when the last frame was due keeps oversleeping from adding up, while a late frame is
    // written off rather than made up for with a burst.
    due_ = std::max(due_ + std::chrono::duration_cast<Clock::duration>(Seconds(interval)), Clock::now());
    wait ? wait(due_) : std::this_thread::sleep_until(due_);
    const Clock::time_point now = Clock::now();
    return Seconds(now - std::exchange(last_, now)).count();
}

}  // namespace desktop
