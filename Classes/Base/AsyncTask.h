#pragma once

#include <functional>
#include <thread>

#include "engine/core/Ref.h"

/// Holds an untyped pointer, without owning what it points at.
class PointerBox : public engine::RefCounted {
public:
    static PointerBox* create(void* pointer) { return engine::make<PointerBox>(pointer); }
    explicit PointerBox(void* pointer) : pointer_(pointer) {}

    void* get() const { return pointer_; }

private:
    void* pointer_;
};

using ObjectExecute = PointerBox;
using ObjectRe = PointerBox;

/// Runs one piece of work on a thread of its own. All callbacks but `Background` run on the game thread, in
/// later frames and in order; any may be empty. The end of the run waits for the work.
class AsyncTask : public engine::RefCounted {
public:
    using Before = std::function<void()>;
    /// Takes the input and gives the result. It must not make, hold or let go of scene objects.
    using Background = std::function<void*(AsyncTask* task, void* input)>;
    using OnProgress = std::function<void(engine::RefCounted* item)>;
    using After = std::function<void(void* result)>;

    static AsyncTask* create(Background background);
    static AsyncTask* create(Before before, Background background, After after);
    static AsyncTask* create(Before before, Background background, OnProgress progress, After after);

    /// Only the first call counts. The task keeps itself alive until it is over.
    void execute(void* input);
    /// For the background callback. `item` may be null; if not, something on the game thread must hold it
    /// until the task is over, because reference counts belong to that thread.
    void publishProgress(engine::RefCounted* item);

private:
    struct Running;

    void init(Before before, Background background, OnProgress progress, After after);
    void finish(void* result);

    Before before_;
    Background background_;
    OnProgress progress_;
    After after_;
    bool started_ = false;
    std::thread thread_;
};

class ThreadWapper {
public:
    /// Runs `function` with `object` on a detached thread. Gives 0.
    static int create(engine::RefCounted* object, void* (*function)(void*));
};

/// Despite its name, it counts in microseconds.
void msleep(int microseconds);
