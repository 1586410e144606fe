#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace engine {

/// A thread that runs what it is given, one piece at a time, in the order it falls due.
class WorkQueue {
public:
    WorkQueue();
    ~WorkQueue() { stop(); }

    /// Any thread.
    void post(std::function<void()> work, std::chrono::milliseconds delay = {});
    /// Waits for the piece in hand; the others never run.
    void stop();

private:
    using Clock = std::chrono::steady_clock;

    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::multimap<Clock::time_point, std::function<void()>> waiting_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
