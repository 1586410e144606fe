#pragma once

#include <functional>
#include <memory>

namespace engine {

/// Runs `tearDown` when the engine stops. The last registered runs first.
void atRunEnd(std::function<void()> tearDown);

/// Runs everything given to `atRunEnd`. The engine calls it as it stops.
void endRun();

/// The one `T` of this run: made on first use and destroyed when the engine stops, so that a process
/// can start the game afresh. All mutable state of global reach lives here. Game thread only.
template <class T>
T& perRun() {
    static std::unique_ptr<T> instance;
    if (!instance) {
        instance = std::make_unique<T>();
        atRunEnd([] { instance.reset(); });
    }
    return *instance;
}

}  // namespace engine
