/*
 * Gathers work from any thread in one list behind a mutex, for the game thread to take as a whole.
 */
#include "engine/core/GameThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::mutex gMutex;
std::vector<std::function<void()>> gWaiting;

std::vector<std::function<void()>> takeWaiting() {
    const std::lock_guard lock(gMutex);
    return std::exchange(gWaiting, {});
}

}  // namespace

void runOnGameThread(std::function<void()> work) {
    const std::lock_guard lock(gMutex);
    gWaiting.push_back(std::move(work));
}

void runWaitingWork() {
    // The mutex is free again while the work runs, so work may itself call `runOnGameThread`.
    for (const auto& work : takeWaiting()) work();
}

void dropWaitingWork() {
    takeWaiting();
}

}  // namespace engine
