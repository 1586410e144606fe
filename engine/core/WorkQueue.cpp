/*
 * Keeps posted work sorted by due time and runs it on one thread, which sleeps until the earliest
 * piece falls due or a post or stop wakes it.
 */
#include "engine/core/WorkQueue.h"

namespace engine {

WorkQueue::WorkQueue() : thread_([this] { run(); }) {}

void WorkQueue::post(std::function<void()> work, std::chrono::milliseconds delay) {
    const std::lock_guard lock(mutex_);
    // Pieces with equal times keep their order of posting.
    waiting_.emplace(Clock::now() + delay, std::move(work));
    wake_.notify_one();
}

void WorkQueue::stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        wake_.notify_one();
    }
    if (thread_.joinable()) thread_.join();
}

void WorkQueue::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (waiting_.empty()) {
            wake_.wait(lock);
        } else if (const Clock::time_point due = waiting_.begin()->first; due > Clock::now()) {
            wake_.wait_until(lock, due);
        } else {
            auto next = waiting_.extract(waiting_.begin());
            // Work runs unlocked, so that it may post more.
            lock.unlock();
            next.mapped()();
            // Destroys the work before relocking, since the destructors of its captures may post
            // too.
            next = {};
            lock.lock();
        }
    }
}

}  // namespace engine
