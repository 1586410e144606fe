#include "engine/scene/Scheduler.h"

#include "engine/core/PerRun.h"

namespace engine {

void Scheduler::add(Node* node) {
    node->scheduled_ = true;
    nodes_.emplace_back(node);
}

void Scheduler::step(float dt) {
    // The list grows while it is walked; newcomers start with the next frame.
    const std::size_t count = nodes_.size();
    for (std::size_t i = 0; i < count; ++i) nodes_[i]->stepActions(dt);
    for (std::size_t i = 0; i < count; ++i) {
        if (nodes_[i]->running_ && nodes_[i]->updates_) nodes_[i]->update(dt);
    }
    for (std::size_t i = 0; i < count; ++i) nodes_[i]->stepTimers(dt);

    std::erase_if(nodes_, [](Node* node) {
        node->scheduled_ = node->hasWork();
        return !node->scheduled_;
    });
}

Scheduler& scheduler() {
    return perRun<Scheduler>();
}

}  // namespace engine
