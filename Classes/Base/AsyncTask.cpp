/*
 * Takes work off the game thread and brings its result back. execute queues the opening callback,
 * then starts a thread that does the work and queues the progress and, last, finish. A per-run
 * list holds each started task until finish has joined its thread.
 */
#include "Base/AsyncTask.h"

#include <chrono>
#include <vector>

#include "engine/core/GameThread.h"
#include "engine/core/PerRun.h"

using namespace engine;

struct AsyncTask::Running {
    std::vector<Ref<AsyncTask>> tasks;

    ~Running() {
        // Tasks still listed have not been through finish, so their threads are joinable, and
        // destroying a joinable std::thread ends the program. Their closing callback does not run.
        for (AsyncTask* task : tasks) task->thread_.join();
        // What they have just handed over points at tasks that are about to go.
        dropWaitingWork();
    }
};

AsyncTask* AsyncTask::create(Background background) {
    return create({}, std::move(background), {}, {});
}

AsyncTask* AsyncTask::create(Before before, Background background, After after) {
    return create(std::move(before), std::move(background), {}, std::move(after));
}

AsyncTask* AsyncTask::create(Before before, Background background, OnProgress progress, After after) {
    auto* task = make<AsyncTask>();
    task->init(std::move(before), std::move(background), std::move(progress), std::move(after));
    return task;
}

void AsyncTask::init(Before before, Background background, OnProgress progress, After after) {
    before_ = std::move(before);
    background_ = std::move(background);
    progress_ = std::move(progress);
    after_ = std::move(after);
}

void AsyncTask::execute(void* input) {
    if (std::exchange(started_, true)) return;
    perRun<Running>().tasks.emplace_back(this);
    if (before_) runOnGameThread(before_);
    thread_ = std::thread([this, input] {
        void* result = background_ ? background_(this, input) : nullptr;
        runOnGameThread([this, result] { finish(result); });
    });
}

void AsyncTask::publishProgress(RefCounted* item) {
    if (progress_) runOnGameThread([this, item] { progress_(item); });
}

void AsyncTask::finish(void* result) {
    // Queuing this call was the thread's last act, so the wait is short.
    thread_.join();
    std::erase(perRun<Running>().tasks, this);
    if (after_) after_(result);
}

int ThreadWapper::create(RefCounted* object, void* (*function)(void*)) {
    // Nothing joins this thread or holds the object, so the caller must keep it alive.
    std::thread(function, object).detach();
    return 0;
}

void msleep(int microseconds) {
    // msleep(1000) waits at least one millisecond.
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}
