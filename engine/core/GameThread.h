#pragma once

#include <functional>

namespace engine {

/// Has the game thread run `work` in its next frame, in order of arrival. Any thread.
void runOnGameThread(std::function<void()> work);

/// Runs the work that is waiting now; what that work adds waits for the next call.
void runWaitingWork();

/// Forgets the waiting work, so that nothing from one run reaches the next.
void dropWaitingWork();

}  // namespace engine
