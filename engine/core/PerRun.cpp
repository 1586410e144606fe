#include "engine/core/PerRun.h"

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
namespace {

std::vector<std::function<void()>>& tearDowns() {
    static std::vector<std::function<void()>> list;
    return list;
}

}  // namespace

void atRunEnd(std::function<void()> tearDown) {
    tearDowns().push_back(std::move(tearDown));
}

void endRun() {
    // A destructor may ask for a singleton that has already gone; that one is then torn down again.
    RefCounted::drainReleasePool();
    while (!tearDowns().empty()) {
        const auto tearDown = std::move(tearDowns().back());
        tearDowns().pop_back();
        tearDown();
        RefCounted::drainReleasePool();
    }
}

}  // namespace engine
