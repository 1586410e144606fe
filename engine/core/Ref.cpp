#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

std::size_t gLiveCount = 0;

std::vector<RefCounted*>& releasePool() {
    static std::vector<RefCounted*> pool;
    return pool;
}

}  // namespace

RefCounted::RefCounted() {
    ++gLiveCount;
}

RefCounted::~RefCounted() {
    --gLiveCount;
}

std::size_t RefCounted::liveCount() {
    return gLiveCount;
}

void RefCounted::enterPool() {
    if (!std::exchange(inPool_, true)) releasePool().push_back(this);
}

std::weak_ptr<void> RefCounted::lifeToken() {
    if (!life_) life_ = std::make_shared<bool>();
    return life_;
}

void RefCounted::drainReleasePool() {
    // Freeing an object lets go of what it held, so the pool grows while it is walked.
    auto& pool = releasePool();
    for (std::size_t next = 0; next < pool.size();) {
        RefCounted* object = pool[next++];
        if (object->holders_ > 0) {
            object->inPool_ = false;
        } else {
            const std::unique_ptr<RefCounted> last(object);
            object->life_.reset();
        }
    }
    pool.clear();
}

}  // namespace engine
